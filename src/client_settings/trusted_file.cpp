/*
 * Opens a file once, judges it through that open handle and only then reads it into memory.
 * Windows and the other systems each have their own read_file, and both answer in the same way:
 * not found, found with a refusal and no bytes, or found with the bytes. A missing file is kept
 * apart from a refused one so that callers can skip the first silently and report the second.
 * read_trusted_file calls whichever was built and turns a failed allocation into a refusal too.
 */
#include "trusted_file.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <aclapi.h>
#include <sddl.h>

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <system_error>

namespace brimwold {

namespace {

constexpr const char* kNotRegular = "not a regular file";
constexpr const char* kOtherOwner = "owned by another user";
constexpr const char* kOthersMayWrite = "other users can change it";

std::string too_big(std::uint64_t most_bytes)
{
    return "larger than " + std::to_string(most_bytes / (1024 * 1024)) + " MiB";
}

#ifdef _WIN32

// unique_ptr skips the closer only for null, not for INVALID_HANDLE_VALUE, so read_file tests for
// that value before it hands the handle over.
struct HandleCloser {
    void operator()(HANDLE handle) const noexcept { CloseHandle(handle); }
};
using Handle = std::unique_ptr<void, HandleCloser>;

// Frees what ConvertSidToStringSidW and GetSecurityInfo allocate; Windows requires LocalFree for
// both.
struct LocalFreer {
    void operator()(void* memory) const noexcept { LocalFree(memory); }
};

// The running user's SID, as a copy.
std::vector<unsigned char> user_sid()
{
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return {};
    const Handle owned(token);
    DWORD size = 0;
    // This first call has no buffer and is expected to fail; it only reports the size needed. The
    // second call fills the buffer.
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<unsigned char> buffer(size);
    if (size == 0 || !GetTokenInformation(token, TokenUser, buffer.data(), size, &size)) return {};
    // The SID lies inside `buffer`, which ends with this function, hence the copy. On any failure
    // the result is empty, and an empty SID matches nobody in may_write_trusted.
    const PSID sid = reinterpret_cast<TOKEN_USER*>(buffer.data())->User.Sid;
    std::vector<unsigned char> copy(GetLengthSid(sid));
    if (!CopySid(static_cast<DWORD>(copy.size()), copy.data(), sid)) return {};
    return copy;
}

bool is_well_known(PSID sid, WELL_KNOWN_SID_TYPE type)
{
    return IsWellKnownSid(sid, type) != FALSE;
}

// The service that installs Windows' own files, which owns some of them.
bool is_trusted_installer(PSID sid)
{
    LPWSTR text = nullptr;
    if (!ConvertSidToStringSidW(sid, &text)) return false;
    const std::unique_ptr<void, LocalFreer> freed(text);
    return std::wstring_view(text) == L"S-1-5-80-956008885-3418522649-1831038044-1853292631-2271478464";
}

// The user, the system, the administrators and the file's creator may
// write; anyone else makes the file untrusted.
bool may_write_trusted(PSID sid, const std::vector<unsigned char>& user)
{
    // EqualSid takes pointers to non-const but does not write through them, so the cast is
    // harmless. The empty test comes first because there is no SID to compare when user_sid
    // failed; the built-in accounts are still recognized then.
    return (!user.empty() && EqualSid(sid, const_cast<unsigned char*>(user.data()))) || is_well_known(sid, WinLocalSystemSid)
        || is_well_known(sid, WinBuiltinAdministratorsSid) || is_well_known(sid, WinCreatorOwnerSid)
        || is_well_known(sid, WinLocalServiceSid) || is_well_known(sid, WinNetworkServiceSid) || is_trusted_installer(sid);
}

// An empty result means that the file passes. Anything that cannot be read or decided is returned
// as a refusal.
std::string refusal_of_security(HANDLE file)
{
    PSID owner = nullptr;
    PACL dacl = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (GetSecurityInfo(file, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION, &owner, nullptr,
                        &dacl, nullptr, &descriptor)
        != ERROR_SUCCESS) {
        return "its access rights cannot be read";
    }
    // `owner` and `dacl` point into this descriptor, so it must stay allocated until the last
    // entry has been looked at.
    const std::unique_ptr<void, LocalFreer> freed(descriptor);
    const std::vector<unsigned char> user = user_sid();
    if (!owner || !may_write_trusted(owner, user)) return kOtherOwner;
    if (!dacl) return kOthersMayWrite; // no list: everyone may do anything
    // Rights that lead to writing count as well: whoever may change the access list or the owner
    // can grant themselves the rest, and whoever may delete the file can put another in its place.
    constexpr ACCESS_MASK kWrites = FILE_WRITE_DATA | FILE_APPEND_DATA | WRITE_DAC | WRITE_OWNER | GENERIC_WRITE
                                  | GENERIC_ALL | DELETE;
    for (DWORD i = 0; i < dacl->AceCount; ++i) {
        void* entry = nullptr;
        if (!GetAce(dacl, i, &entry)) return "its access rights cannot be read";
        const auto* header = static_cast<ACE_HEADER*>(entry);
        // Inherit-only entries apply to children, not to this object. Deny entries only take
        // rights away, so passing over them can make the answer stricter but not looser.
        if (header->AceType != ACCESS_ALLOWED_ACE_TYPE || (header->AceFlags & INHERIT_ONLY_ACE) != 0) continue;
        auto* allowed = static_cast<ACCESS_ALLOWED_ACE*>(entry);
        // An entry that lets everyone read, for example, has none of these bits and does no harm.
        if ((allowed->Mask & kWrites) == 0) continue;
        // The SID is stored in place at the end of the entry, so the address of its first field is
        // the SID itself.
        if (!may_write_trusted(reinterpret_cast<PSID>(&allowed->SidStart), user)) return kOthersMayWrite;
    }
    return {};
}

TrustedFileRead read_file(const std::filesystem::path& file, std::uint64_t most_bytes)
{
    TrustedFileRead read;
    // READ_CONTROL is what lets refusal_of_security read the owner and access list from this same
    // handle. Sharing for writing lets the open succeed while another program has the file open to
    // write.
    const HANDLE opened = CreateFileW(file.c_str(), GENERIC_READ | READ_CONTROL, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (opened == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        // Only these two errors mean that there is no file. Any other, such as denied access, is
        // reported as a file found but not read.
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return read;
        read.found = true;
        read.refusal = std::system_category().message(static_cast<int>(error));
        return read;
    }
    const Handle handle(opened);
    read.found = true;
    BY_HANDLE_FILE_INFORMATION info{};
    if (GetFileType(opened) != FILE_TYPE_DISK || !GetFileInformationByHandle(opened, &info)
        || (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        read.refusal = kNotRegular;
        return read;
    }
    // The high half is widened before the shift, which would not fit in 32 bits: high 1 and low 0
    // give 4294967296.
    const std::uint64_t size = (std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow;
    if (size > most_bytes) {
        read.refusal = too_big(most_bytes);
        return read;
    }
    read.refusal = refusal_of_security(opened);
    if (!read.refusal.empty()) return read;
    read.bytes.resize(static_cast<std::size_t>(size));
    std::size_t done = 0;
    while (done < read.bytes.size()) {
        DWORD got = 0;
        // At most 1 MiB is asked for at a time, so the count always fits a DWORD.
        const auto want = static_cast<DWORD>(std::min<std::size_t>(read.bytes.size() - done, 1 << 20));
        if (!ReadFile(opened, read.bytes.data() + done, want, &got, nullptr)) {
            read.refusal = std::system_category().message(static_cast<int>(GetLastError()));
            // A refusal must not come with half a file.
            read.bytes.clear();
            return read;
        }
        // The file has shrunk since its size was taken; the buffer is then cut to what was read.
        if (got == 0) break;
        done += got;
    }
    read.bytes.resize(done);
    return read;
}

#else

// Closes the descriptor on every way out of read_file, including an exception. A copy would close
// it a second time, so it is kept in one local and not passed around.
struct Descriptor {
    int fd;
    ~Descriptor()
    {
        if (fd >= 0) close(fd);
    }
};

TrustedFileRead read_file(const std::filesystem::path& file, std::uint64_t most_bytes)
{
    TrustedFileRead read;
    // Not blocking: a FIFO in the file's place must not hold the load.
    const Descriptor opened{open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (opened.fd < 0) {
        // ENOTDIR means that a part of the path is not a folder, so the file cannot exist either.
        if (errno == ENOENT || errno == ENOTDIR) return read;
        read.found = true;
        read.refusal = std::generic_category().message(errno);
        return read;
    }
    read.found = true;
    struct stat info {};
    // Opening a directory for reading succeeds, so it is this test that turns it away, along with
    // FIFOs and devices.
    if (fstat(opened.fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        read.refusal = kNotRegular;
        return read;
    }
    if (info.st_uid != geteuid() && info.st_uid != 0) {
        read.refusal = kOtherOwner;
        return read;
    }
    // The bits alone decide, whoever is in the group: mode 0644 passes and 0664 is refused.
    if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        read.refusal = kOthersMayWrite;
        return read;
    }
    if (static_cast<std::uint64_t>(info.st_size) > most_bytes) {
        read.refusal = too_big(most_bytes);
        return read;
    }
    // Read to the end, but never past the limit, should the file grow.
    read.bytes.resize(static_cast<std::size_t>(info.st_size));
    std::size_t done = 0;
    // The end is known only when a read returns 0, so a full buffer is enlarged to make room for
    // one more. A file of 10000 bytes fills the buffer, which grows to 14096; the next read
    // returns 0 and the buffer is cut back to 10000.
    while (true) {
        if (done == read.bytes.size()) {
            if (read.bytes.size() >= most_bytes) break;
            read.bytes.resize(std::min<std::size_t>(most_bytes, read.bytes.size() + 4096));
        }
        const ssize_t got = ::read(opened.fd, read.bytes.data() + done, read.bytes.size() - done);
        if (got < 0) {
            // A signal interrupted the call before any byte arrived; `done` is unchanged, so the
            // same read is simply repeated.
            if (errno == EINTR) continue;
            read.refusal = std::generic_category().message(errno);
            read.bytes.clear();
            return read;
        }
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    read.bytes.resize(done);
    return read;
}

#endif

} // namespace

TrustedFileRead read_trusted_file(const std::filesystem::path& file, std::uint64_t most_bytes)
{
    try {
        return read_file(file, most_bytes);
    } catch (const std::bad_alloc&) {
        // The handle and the partial bytes were released as the exception left read_file. `found`
        // is set so that callers report the file instead of taking it for missing.
        TrustedFileRead read;
        read.found = true;
        read.refusal = "not enough memory";
        return read;
    }
}

} // namespace brimwold
