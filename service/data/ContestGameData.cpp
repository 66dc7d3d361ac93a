#include "ServiceData.h"

#include <array>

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

namespace {

// One question: the text (HTML allowed), the four options and the right one (1 to 4).
struct Q
{
    const char *text;
    std::array<const char *, 4> options;
    int right;
};

const Q kMaths[] = {
    {"What is 7 x 8?", {"54", "56", "64", "48"}, 2},
    {"Simplify 3/4 + 1/4.", {"1", "1/2", "3/8", "4/3"}, 1},
    {"What is the square root of 144?", {"14", "10", "12", "16"}, 3},
    {"Solve for x: 2x + 6 = 14.", {"3", "5", "7", "4"}, 4},
    {"<p>In the right-angled triangle below, how long is the side marked <b>?</b></p>"
     "<img src=\"assets/images/contest/triangle.svg\">",
     {"5 cm", "6 cm", "7 cm", "12 cm"}, 1},
    {"How many degrees are in a right angle?", {"90", "180", "45", "360"}, 1},
    {"<p>Find the area of the circle shown. (Take &pi; = 22/7)</p>"
     "<img src=\"assets/images/contest/circle.svg\">",
     {"44 cm<sup>2</sup>", "154 cm<sup>2</sup>", "49 cm<sup>2</sup>", "308 cm<sup>2</sup>"}, 2},
    {"Express 0.25 as a fraction in its lowest terms.", {"1/2", "2/5", "1/4", "25/10"}, 3},
    {"What is 15% of 200?", {"15", "20", "25", "30"}, 4},
    {"If 3y = 27, what is y?", {"9", "8", "6", "24"}, 1},
    {"What is the next number: 2, 4, 8, 16, ...?", {"18", "24", "32", "20"}, 3},
    {"How many sides has a hexagon?", {"5", "6", "7", "8"}, 2},
};

const Q kEnglish[] = {
    {"Choose the synonym of \"happy\".", {"Sad", "Joyful", "Angry", "Tired"}, 2},
    {"Which word is a noun?", {"Run", "Quickly", "Table", "Blue"}, 3},
    {"Pick the correct spelling.", {"Recieve", "Receeve", "Receive", "Receve"}, 3},
    {"The plural of \"child\" is", {"Children", "Childs", "Childes", "Childrens"}, 1},
    {"Choose the antonym of \"ancient\".", {"Old", "Modern", "Aged", "Past"}, 2},
    {"<p>Fill the gap: She has <i>lived</i> in Lagos ___ 2015.</p>", {"for", "since", "from", "at"}, 2},
    {"Which sentence is correct?",
     {"He don't like rice.", "He doesn't likes rice.", "He doesn't like rice.", "He not like rice."}, 3},
    {"The past tense of \"go\" is", {"goed", "gone", "went", "going"}, 3},
    {"Choose the word that is an adjective.", {"Beautiful", "Beauty", "Beautify", "Beautifully"}, 1},
    {"\"To let the cat out of the bag\" means to", {"free a pet", "reveal a secret", "go shopping", "be angry"}, 2},
    {"Which of these is a conjunction?", {"And", "Under", "Quickly", "Happy"}, 1},
    {"Pick the word with the same vowel sound as \"seat\".", {"Set", "Sit", "Feet", "Sat"}, 3},
};

// Every other subject draws from this pool, each from a place of its own.
const Q kGeneral[] = {
    {"What is the capital of Nigeria?", {"Lagos", "Abuja", "Kano", "Ibadan"}, 2},
    {"Water boils at what temperature at sea level?", {"50 &deg;C", "90 &deg;C", "100 &deg;C", "120 &deg;C"}, 3},
    {"Which organ pumps blood round the body?", {"Liver", "Lungs", "Kidney", "Heart"}, 4},
    {"<p>In the circuit shown, what current flows through the 6-ohm resistor?</p>"
     "<img src=\"assets/images/contest/circuit.svg\">",
     {"2 A", "6 A", "0.5 A", "72 A"}, 1},
    {"Which gas do plants take in for photosynthesis?", {"Oxygen", "Carbon dioxide", "Nitrogen", "Hydrogen"}, 2},
    {"Nigeria became independent in", {"1960", "1963", "1970", "1914"}, 1},
    {"The chemical symbol for sodium is", {"S", "So", "Na", "Sd"}, 3},
    {"Which of these is a renewable source of energy?", {"Coal", "Crude oil", "Natural gas", "Sunlight"}, 4},
    {"The unit of force is the", {"Joule", "Newton", "Watt", "Pascal"}, 2},
    {"Demand for a good usually falls when its price", {"rises", "falls", "stays the same", "is halved"}, 1},
    {"How many states are there in Nigeria?", {"30", "36", "37", "19"}, 2},
    {"The basic unit of life is the", {"tissue", "organ", "cell", "atom"}, 3},
    {"<p>Which of these is <b>not</b> an arm of government?</p>",
     {"The legislature", "The executive", "The judiciary", "The press"}, 4},
    {"Rust forms when iron reacts with water and", {"oxygen", "helium", "salt only", "sand"}, 1},
    {"The longest river in Nigeria is the", {"Benue", "Niger", "Ogun", "Kaduna"}, 2},
    {"Which blood cells fight infection?", {"Red blood cells", "Platelets", "White blood cells", "Plasma"}, 3},
    {"What is the pH of pure water?", {"1", "5", "9", "7"}, 4},
    {"A person elected to represent people in the National Assembly is a", {"legislator", "judge", "governor", "minister"}, 1},
    {"The force that pulls objects towards the Earth is", {"friction", "gravity", "magnetism", "tension"}, 2},
    {"Money kept in a bank for safety earns", {"tax", "rent", "interest", "a fine"}, 3},
};

template<std::size_t N>
void addFrom(Json &out, const Q (&pool)[N], qint64 categoryId, const Json &contestId, std::size_t start,
             std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        const Q &q = pool[(start + i) % N];
        const std::string right = std::to_string(q.right);
        Json options = Json::array({""});
        for (const char *o : q.options)
            options.push_back(o);
        out.push_back(Json{{"id", categoryId * 100 + qint64(i) + 1},
                           {"category_id", categoryId},
                           {"contest_id", contestId},
                           {"level_id", 10},
                           {"language_id", 1},
                           {"question_level_master_id", 1},
                           {"image", ""},
                           {"question", q.text},
                           {"question_type", 1},
                           {"optione", 4},
                           {"note", "The right option is number " + right + "."},
                           {"created_at", "2024-01-01 08:00:00"},
                           {"updated_at", "2024-01-01 08:00:00"},
                           {"right_ans", right},
                           {"options", options},
                           {"created", "2024-01-01"}});
    }
}

} // namespace

// Every subject of a contest has ten questions or more (the options list holds an
// unused empty entry at position 0, then the four options); some are HTML with a
// picture from the application's assets.
Json ServiceData::questionsFor(const Json &contestId, qint64 categoryId) const
{
    Json out = Json::array();
    if (categoryId == 3)
        addFrom(out, kMaths, categoryId, contestId, 0, std::size(kMaths));
    else if (categoryId == 4)
        addFrom(out, kEnglish, categoryId, contestId, 0, std::size(kEnglish));
    else
        addFrom(out, kGeneral, categoryId, contestId, std::size_t(categoryId % 20) * 3, 10);
    return out;
}
