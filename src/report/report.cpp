#include "report.h"

#include "grid_texts/grid_texts.h"
#include "grid_texts/import_summary_text.h"
#include "log_import/import_run.h"

#include <optional>

namespace brimwold {

namespace {

constexpr const char* kUsage = "usage: brimwold-report FOLDER [--user NICK]";

struct ReportArguments {
    std::string folder;
    std::optional<std::string> user;
};

std::optional<ReportArguments> parse_arguments(const std::vector<std::string>& args)
{
    ReportArguments parsed;
    bool have_folder = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--user") {
            if (i + 1 >= args.size() || parsed.user) return std::nullopt;
            parsed.user = args[++i];
        } else if (!have_folder && !args[i].starts_with("--")) {
            parsed.folder = args[i];
            have_folder = true;
        } else {
            return std::nullopt;
        }
    }
    if (!have_folder) return std::nullopt;
    return parsed;
}

// Answers Yes to a missing log and keeps what the run had to say.
class ReportPrompts final : public ImportPrompts {
public:
    explicit ReportPrompts(std::ostream& err) : err_(err) {}

    bool ask_yes_no(const ImportMessage& message) override
    {
        const char* missing = message.box == ImportBox::uploads_missing ? "Uploads.log" : "Downloads.log";
        err_ << "brimwold-report: " << missing << " not found; reading the other log only\n";
        return true;
    }
    void tell(const ImportMessage& message) override { final_message = message.text; }
    void show_error(const ImportMessage& message) override
    {
        final_message = message.text;
        unreadable = true;
    }

    std::string final_message;
    bool unreadable = false;

private:
    std::ostream& err_;
};

void write_row(std::ostream& out, const QStringList& cells) { out << cells.join('\t').toStdString() << '\n'; }

template <std::size_t N>
void write_statistics(std::ostream& out, const QString& corner, const QStringList& labels,
                      const std::array<grid_texts::StatisticsRow, N>& values)
{
    write_row(out, QStringList{corner} + grid_texts::statistics_column_headers());
    for (std::size_t row = 0; row < N; ++row) {
        write_row(out, {labels[static_cast<qsizetype>(row)], values[row][0], values[row][1]});
    }
}

void write_files(std::ostream& out, const char* title, const clsFileList& list, Direction direction)
{
    out << '\n' << title << '\n';
    write_row(out, grid_texts::file_list_headers());
    const qsizetype shown_columns = grid_texts::file_list_headers().size();
    for (const QStringList& row : grid_texts::file_list_rows(list, direction)) write_row(out, row.mid(0, shown_columns));
}

} // namespace

int run_report(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    const std::optional<ReportArguments> parsed = parse_arguments(args);
    if (!parsed) {
        err << kUsage << '\n';
        return kReportUsageOrNoData;
    }

    clsUserlist userlist;
    ReportPrompts prompts(err);
    ImportSummary summary;
    const std::filesystem::path folder(std::u8string(parsed->folder.begin(), parsed->folder.end()));
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        err << "brimwold-report: " << parsed->folder << " is not a folder\n";
        return kReportUsageOrNoData;
    }
    if (!import_logs(folder, userlist, prompts, summary)) {
        err << prompts.final_message << '\n';
        return prompts.unreadable ? kReportUnreadableLog : kReportUsageOrNoData;
    }

    run_statistics_passes(userlist);

    const clsUser* selected = nullptr;
    if (parsed->user) {
        selected = userlist.user_info(*parsed->user);
        if (!selected) {
            err << "no user named " << *parsed->user << '\n';
            return kReportUsageOrNoData;
        }
    }

    write_row(out, grid_texts::user_list_headers());
    for (std::int64_t i = 0; i < userlist.numUsers(); ++i) {
        write_row(out, grid_texts::user_list_row(userlist.user_index(i)).mid(0, 3));
    }
    out << '\n';
    write_statistics(out, QString(), grid_texts::total_stats_labels(), grid_texts::total_stats_values(userlist));

    if (selected) {
        const clsFileList& files = selected->filelist();
        out << '\n';
        write_statistics(out, QString::fromStdString(selected->user()), grid_texts::user_stats_labels(),
                         grid_texts::user_stats_values(files));
        write_files(out, "Uploads", files, Direction::upload);
        write_files(out, "Downloads", files, Direction::download);
    }
    out.flush();
    err << grid_texts::import_summary_text(summary).toStdString() << '\n';
    return kReportOk;
}

} // namespace brimwold
