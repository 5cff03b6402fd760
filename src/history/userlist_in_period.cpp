/*
 * Copies the records of a user list whose day falls in a period into a new list that the caller
 * owns, user by user in the order of the source.
 */
#include "userlist_in_period.h"

#include <string>

namespace brimwold {

// A date of the usual shape is kept as digits: any other is no day.
DayNumber record_day(const clsFileProperties& record)
{
    const std::uint32_t digits = record.date_digits();
    return digits == 0 ? kUndated : day_from_digits(digits).value_or(kUndated);
}

std::unique_ptr<clsUserlist> userlist_in_period(const clsUserlist& users, Period period)
{
    auto kept = std::make_unique<clsUserlist>();
    for (std::int64_t u = 0; u < users.numUsers(); ++u) {
        const clsUser& user = users.user_index(u);
        user.filelist().for_each_file([&](const clsFileProperties& f) {
            if (!period.contains(record_day(f))) return;
            const std::string date = f.fdate();
            const std::string time = f.ftime();
            const std::string tth = f.tth();
            // A user is looked up or added only after a record has passed the period, so one
            // without a record in it never enters the new list.
            kept->user_index(kept->find_or_add_user(user.user()))
                .filelist()
                .add_transfer({f.FileName(), date, time, f.sizeComp(), f.sizePart(), f.speed(), f.timetaken(), f.direction(), tth});
        });
    }
    return kept;
}

} // namespace brimwold
