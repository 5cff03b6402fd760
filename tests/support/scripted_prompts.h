/*
 * Plays the user's part in an import run. Questions take their answers in order from a queue,
 * while questions, notices and errors all land in one list, so a test can check which boxes
 * appeared and in what order.
 */
#pragma once

#include "log_import/import_run.h"

#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace brimwold::testing {

// Answers the import run's questions from a script and records every box.
class ScriptedPrompts final : public ImportPrompts {
public:
    explicit ScriptedPrompts(std::deque<bool> answers = {}) : answers_(std::move(answers)) {}

    bool ask_yes_no(const ImportMessage& message) override
    {
        shown.push_back(message);
        if (on_question) on_question(message);
        // The box is already recorded and the hook already called at this point, so an unscripted
        // question still shows in the record.
        if (answers_.empty()) throw std::logic_error("unexpected question: " + std::string(message.title));
        const bool answer = answers_.front();
        answers_.pop_front();
        return answer;
    }
    void tell(const ImportMessage& message) override { shown.push_back(message); }
    void show_error(const ImportMessage& message) override { shown.push_back(message); }

    std::vector<ImportBox> boxes() const
    {
        std::vector<ImportBox> result;
        for (const ImportMessage& m : shown) result.push_back(m.box);
        return result;
    }

    std::vector<ImportMessage> shown;
    // Called with each question before it is answered.
    std::function<void(const ImportMessage&)> on_question;

private:
    std::deque<bool> answers_;
};

} // namespace brimwold::testing
