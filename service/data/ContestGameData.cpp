#include "ServiceData.h"

using Json = nlohmann::ordered_json;

// The saved contest reports.
void ServiceData::addContestGame(ServiceData &d)
{
    d.reports.push_back(Json{{"id", 601}, {"user_id", "101"}, {"contest_id", "13"}, {"total_questions", "25"},
                             {"questions_attended", "24"}, {"correct_answers", "20"}, {"score", "45"},
                             {"time", "260"}, {"ratio_average", "0.8"},
                             {"question_json", R"([{"id":"1","user_answer":"2"}])"},
                             {"analysis_json", R"([{"id":"3","subject":"MATHEMATICS","score":"9","time":50}])"},
                             {"date", "2024-01-02"}, {"is_unlock", "1"}, {"status", "1"},
                             {"created_at", "2024-01-02 12:00:00"}, {"updated_at", "2024-01-02 12:00:00"}});
}

Json ServiceData::questionsFor(const Json &contestId, qint64 categoryId) const
{
    static const char *const maths[][6] = {
        {"What is 7 x 8?", "54", "56", "64", "48", "2"},
        {"Simplify 3/4 + 1/4.", "1", "1/2", "3/8", "4/3", "1"},
        {"What is the square root of 144?", "14", "10", "12", "16", "3"},
        {"Solve for x: 2x + 6 = 14.", "3", "5", "7", "4", "4"},
        {"How many degrees are in a right angle?", "90", "180", "45", "360", "1"}};
    static const char *const english[][6] = {
        {"Choose the synonym of \"happy\".", "Sad", "Joyful", "Angry", "Tired", "2"},
        {"Which word is a noun?", "Run", "Quickly", "Table", "Blue", "3"},
        {"Pick the correct spelling.", "Recieve", "Receeve", "Receive", "Receve", "3"},
        {"The plural of \"child\" is", "Children", "Childs", "Childes", "Childrens", "1"},
        {"Choose the antonym of \"ancient\".", "Old", "Modern", "Aged", "Past", "2"}};
    Json out = Json::array();
    for (int i = 0; i < 5; ++i) {
        const char *const *q = nullptr;
        std::string text;
        std::vector<std::string> opts;
        std::string right;
        if (categoryId == 3 || categoryId == 4) {
            q = categoryId == 3 ? maths[i] : english[i];
            text = q[0];
            opts = {"", q[1], q[2], q[3], q[4]};
            right = q[5];
        } else {
            text = "Subject " + std::to_string(categoryId) + ", question " + std::to_string(i + 1)
                   + ": which option is marked right?";
            opts = {"", "Option A", "Option B (right)", "Option C", "Option D"};
            right = "2";
        }
        out.push_back(Json{{"id", categoryId * 100 + i + 1},
                           {"category_id", categoryId},
                           {"contest_id", contestId},
                           {"level_id", 10},
                           {"language_id", 1},
                           {"question_level_master_id", 1},
                           {"image", ""},
                           {"question", text},
                           {"question_type", 1},
                           {"optione", 4},
                           {"note", "The right option is number " + right + "."},
                           {"created_at", "2024-01-01 08:00:00"},
                           {"updated_at", "2024-01-01 08:00:00"},
                           {"right_ans", right},
                           {"options", opts},
                           {"created", "2024-01-01"}});
    }
    return out;
}

