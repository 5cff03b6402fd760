#pragma once

namespace brimwold {

// A `T` each thread keeps between calls, as a thread_local would; `Tag`
// tells two of one type apart. MinGW-w64 (GCC's emulated TLS) may free a
// thread_local's storage before running its destructor when the thread
// ends, which corrupts the heap now and then: there each thread's scratch
// is left to the system when the thread ends (a few bytes per reading
// thread) instead of being destroyed.
template <typename T, typename Tag>
T& thread_scratch()
{
#ifdef __MINGW32__
    thread_local T* scratch = nullptr; // trivially destructible
    if (!scratch) scratch = new T();
    return *scratch;
#else
    thread_local T scratch;
    return scratch;
#endif
}

} // namespace brimwold
