/*
 * Builds the demo contest data that ServiceData serves: one saved contest report, and a fixed
 * question bank per subject from which questionsFor assembles a contest's questions. Each
 * subject's questions sit in a static array of Q records, and kPools pairs each array with its
 * subject id. questionsFor walks kPools and hands the pool whose id matches to addFrom, which
 * turns every Q into a JSON question record tagged with the caller's contest id. The only shared
 * state is these read-only tables, so the calls need no particular order.
 */
#include "ServiceData.h"

#include <array>

using Json = nlohmann::ordered_json;

// The saved contest reports.
void ServiceData::addContestGame(ServiceData &d)
{
    // The report mixes value types: id is a number, the counts and score are strings, and
    // question_json and analysis_json are JSON arrays stored as text (raw string literals), so a
    // reader must parse them a second time. Inside analysis_json, time is a number while score is
    // a string.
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
    // Plain text or an HTML fragment; adjacent string literals in the tables below join into one
    // text.
    const char *text;
    // Always exactly four options, in the order the student sees them.
    std::array<const char *, 4> options;
    // A 1-based index into options: right = 2 picks options[1]. addFrom puts an empty entry before
    // the options, so that answer lands at index 2 of the emitted array, matching the number.
    int right;
};

// Twelve maths questions, served as subject 3 with ids 301 to 312. The triangle and circle items
// are HTML whose img src is a relative asset path, left for the client to resolve, and they use
// tags and entities such as &pi; and sup.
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

// Twelve English questions for subject 4 (ids 401 to 412). The escaped quotes become plain quotes
// in the text, and the gap-fill item is HTML with an i tag.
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

// Twelve physics questions for subject 10 (ids 1001 to 1012). The first carries a circuit picture,
// and several options use the &deg; entity, so both text and options expect an HTML renderer.
const Q kPhysics[] = {
    {"<p>In the circuit shown, what current flows through the 6-ohm resistor?</p>"
     "<img src=\"assets/images/contest/circuit.svg\">",
     {"2 A", "6 A", "0.5 A", "72 A"}, 1},
    {"The unit of force is the", {"Joule", "Newton", "Watt", "Pascal"}, 2},
    {"The force that pulls objects towards the Earth is", {"friction", "magnetism", "gravity", "tension"}, 3},
    {"Water boils at what temperature at sea level?", {"50 &deg;C", "90 &deg;C", "120 &deg;C", "100 &deg;C"}, 4},
    {"A car covers 120 m in 6 s at a steady speed. Its speed is", {"20 m/s", "720 m/s", "12 m/s", "6 m/s"}, 1},
    {"Which of these is a vector quantity?", {"Mass", "Velocity", "Time", "Temperature"}, 2},
    {"The work done when a force of 10 N moves a load 5 m along its line is", {"2 J", "15 J", "50 J", "0.5 J"}, 3},
    {"Which of these is a renewable source of energy?", {"Coal", "Crude oil", "Natural gas", "Sunlight"}, 4},
    {"Sound cannot travel through", {"a vacuum", "water", "steel", "air"}, 1},
    {"A concave mirror is used as a", {"car side mirror", "shaving mirror", "periscope window", "prism"}, 2},
    {"The SI unit of electric charge is the", {"ampere", "volt", "coulomb", "ohm"}, 3},
    {"Heat travels from the Sun to the Earth by", {"conduction", "convection", "evaporation", "radiation"}, 4},
};

// Twelve chemistry questions for subject 13 (ids 1301 to 1312); the water item writes its formula
// with sub tags.
const Q kChemistry[] = {
    {"The chemical symbol for sodium is", {"S", "So", "Na", "Sd"}, 3},
    {"What is the pH of pure water?", {"1", "5", "9", "7"}, 4},
    {"Rust forms when iron reacts with water and", {"oxygen", "helium", "salt only", "sand"}, 1},
    {"Which gas makes up most of the air?", {"Oxygen", "Nitrogen", "Carbon dioxide", "Argon"}, 2},
    {"H<sub>2</sub>O is the formula of", {"hydrogen peroxide", "salt", "water", "ammonia"}, 3},
    {"An atom's atomic number is the number of its", {"neutrons", "electrons and neutrons", "shells", "protons"}, 4},
    {"Which of these is a noble gas?", {"Neon", "Chlorine", "Oxygen", "Sodium"}, 1},
    {"Separating salt from its solution in water is best done by", {"filtration", "evaporation", "decantation", "sieving"}, 2},
    {"A solution with a pH of 2 is", {"neutral", "weakly alkaline", "strongly acidic", "strongly alkaline"}, 3},
    {"The gas given off when zinc reacts with dilute acid is", {"oxygen", "chlorine", "carbon dioxide", "hydrogen"}, 4},
    {"Lime water turns milky in the presence of", {"carbon dioxide", "oxygen", "hydrogen", "nitrogen"}, 1},
    {"The lightest element is", {"helium", "hydrogen", "lithium", "carbon"}, 2},
};

// Twelve biology questions for subject 25 (ids 2501 to 2512), all plain text.
const Q kBiology[] = {
    {"The basic unit of life is the", {"tissue", "organ", "cell", "atom"}, 3},
    {"Which organ pumps blood round the body?", {"Liver", "Lungs", "Kidney", "Heart"}, 4},
    {"Which gas do plants take in for photosynthesis?", {"Carbon dioxide", "Oxygen", "Nitrogen", "Hydrogen"}, 1},
    {"Which blood cells fight infection?", {"Red blood cells", "White blood cells", "Platelets", "Plasma"}, 2},
    {"The green pigment of plants is", {"haemoglobin", "melanin", "chlorophyll", "keratin"}, 3},
    {"Malaria is carried by the female", {"housefly", "tsetse fly", "blackfly", "Anopheles mosquito"}, 4},
    {"Where in the cell is most of its genetic material kept?", {"Nucleus", "Cell wall", "Vacuole", "Cytoplasm"}, 1},
    {"The part of a flower that makes pollen is the", {"ovary", "anther", "stigma", "petal"}, 2},
    {"Which of these animals is a mammal?", {"Shark", "Frog", "Bat", "Lizard"}, 3},
    {"Food is mainly digested and absorbed in the", {"mouth", "stomach", "large intestine", "small intestine"}, 4},
    {"The loss of water from the leaves of a plant is", {"transpiration", "respiration", "germination", "osmosis only"}, 1},
    {"Which vitamin does the skin make in sunlight?", {"Vitamin A", "Vitamin D", "Vitamin C", "Vitamin K"}, 2},
};

// Six further-maths questions for subject 17 (ids 1701 to 1706). The sup and sub tags carry the
// powers, the combination and the log base, so they also appear inside options.
const Q kFurtherMaths[] = {
    {"Differentiate x<sup>2</sup> with respect to x.", {"x", "2x", "x<sup>3</sup>/3", "2"}, 2},
    {"Evaluate <sup>5</sup>C<sub>2</sub>.", {"10", "20", "5", "60"}, 1},
    {"The sum of the roots of x<sup>2</sup> - 5x + 6 = 0 is", {"6", "-5", "5", "-6"}, 3},
    {"What is log<sub>2</sub> 8?", {"2", "4", "16", "3"}, 4},
    {"The gradient of the line y = 3x + 2 is", {"2", "3", "1/3", "5"}, 2},
    {"If f(x) = 2x + 1, then f(3) is", {"7", "6", "9", "5"}, 1},
};

// Civic questions start the six-question banks: this one and every bank below holds six entries,
// for example ids 501 to 506 for subject 5.
const Q kCivic[] = {
    {"Which of these is not an arm of government?",
     {"The legislature", "The executive", "The judiciary", "The press"}, 4},
    {"Nigeria became independent in", {"1960", "1963", "1970", "1914"}, 1},
    {"A person elected to represent people in the National Assembly is a", {"judge", "legislator", "governor", "minister"}, 2},
    {"The highest law of Nigeria is the", {"Penal Code", "bye-law", "Constitution", "edict"}, 3},
    {"Paying tax is one of a citizen's", {"rights", "privileges", "freedoms", "duties"}, 4},
    {"Respect for other people's opinions and beliefs is called", {"tolerance", "obedience", "loyalty", "patriotism"}, 1},
};

// Government questions for subject 9 (ids 901 to 906).
const Q kGovernment[] = {
    {"How many states are there in Nigeria?", {"30", "36", "37", "19"}, 2},
    {"Government by the people, for the people, is", {"monarchy", "oligarchy", "democracy", "theocracy"}, 3},
    {"The Nigerian Senate has how many members?", {"360", "36", "774", "109"}, 4},
    {"The body that conducts elections in Nigeria is", {"INEC", "EFCC", "NDLEA", "NAFDAC"}, 1},
    {"Separation of powers divides government among", {"the states", "its three arms", "the parties", "the courts"}, 2},
    {"The head of a state government in Nigeria is the", {"president", "senator", "governor", "chairman"}, 3},
};

// Economics questions for subject 8 (ids 801 to 806). One option list is split over two lines, but
// it is still a single four-entry array.
const Q kEconomics[] = {
    {"Demand for a good usually falls when its price", {"rises", "falls", "stays the same", "is halved"}, 1},
    {"Money kept in a bank for safety earns", {"tax", "rent", "interest", "a fine"}, 3},
    {"Land, labour, capital and the entrepreneur are the", {"types of market", "factors of production",
                                                           "kinds of tax", "functions of money"}, 2},
    {"A general rise in the prices of goods over time is", {"deflation", "devaluation", "recession", "inflation"}, 4},
    {"The reward for labour is", {"wages", "rent", "interest", "profit"}, 1},
    {"Opportunity cost is the", {"price paid", "alternative given up", "cost of labour", "tax on goods"}, 2},
};

// Literature questions for subject 11 (ids 1101 to 1106); escaped quotes mark the quoted phrases.
const Q kLiterature[] = {
    {"A story in which animals act and speak as people do, to teach a lesson, is a", {"fable", "sonnet", "tragedy", "biography"}, 1},
    {"A poem of fourteen lines is a", {"ballad", "sonnet", "limerick", "haiku"}, 2},
    {"\"The wind whispered through the trees\" uses", {"a simile", "hyperbole", "personification", "irony"}, 3},
    {"The main character of a story is its", {"antagonist", "narrator", "author", "protagonist"}, 4},
    {"The time and place of a story are its", {"setting", "plot", "theme", "diction"}, 1},
    {"A comparison that uses \"like\" or \"as\" is a", {"metaphor", "simile", "pun", "paradox"}, 2},
};

// Geography questions for subject 12 (ids 1201 to 1206).
const Q kGeography[] = {
    {"The longest river in Nigeria is the", {"Benue", "Niger", "Ogun", "Kaduna"}, 2},
    {"What is the capital of Nigeria?", {"Lagos", "Abuja", "Kano", "Ibadan"}, 2},
    {"Lines of latitude run", {"north to south", "east to west", "round the poles", "through Greenwich only"}, 2},
    {"The dry, dusty wind that blows over West Africa from the Sahara is the", {"monsoon", "trade wind", "harmattan", "breeze"}, 3},
    {"The instrument that measures air pressure is the", {"thermometer", "hygrometer", "rain gauge", "barometer"}, 4},
    {"The largest ocean on Earth is the", {"Pacific", "Atlantic", "Indian", "Arctic"}, 1},
};

// Accounting questions for subject 15 (ids 1501 to 1506).
const Q kAccounting[] = {
    {"Assets equal liabilities plus", {"expenses", "capital", "drawings", "sales"}, 2},
    {"A book of original entry for cash received and paid is the", {"cash book", "ledger", "balance sheet", "journal proper"}, 1},
    {"Money taken out of a business by its owner for private use is", {"capital", "revenue", "drawings", "a debtor"}, 3},
    {"The trial balance checks the", {"profit", "cash in hand", "stock", "arithmetic of the ledger"}, 4},
    {"A person who owes the business money is a", {"creditor", "debtor", "shareholder", "supplier"}, 2},
    {"Wear and tear of a fixed asset is recorded as", {"depreciation", "appreciation", "discount", "goodwill"}, 1},
};

// Commerce questions for subject 14 (ids 1401 to 1406).
const Q kCommerce[] = {
    {"A document that asks a seller for goods is an", {"invoice", "order", "receipt", "advice note"}, 2},
    {"Buying goods in large quantities and selling in small lots is done by the", {"wholesaler", "retailer", "consumer", "producer"}, 1},
    {"Insurance works on the principle of", {"profit sharing", "pooling of risks", "barter", "monopoly"}, 2},
    {"The exchange of goods for goods is", {"barter", "credit", "hire purchase", "auction"}, 1},
    {"A market where shares are bought and sold is a", {"commodity market", "flea market", "stock exchange", "supermarket"}, 3},
    {"Goods sent out of a country are its", {"imports", "re-exports", "tariffs", "exports"}, 4},
};

// Agricultural questions for subject 16 (ids 1601 to 1606).
const Q kAgric[] = {
    {"The removal of weeds from a farm is", {"weeding", "pruning", "thinning", "mulching"}, 1},
    {"Which of these is a legume?", {"Maize", "Groundnut", "Cassava", "Yam"}, 2},
    {"Covering the soil with dry grass to keep moisture in is", {"ridging", "irrigation", "mulching", "grafting"}, 3},
    {"A young cow is called a", {"kid", "lamb", "piglet", "calf"}, 4},
    {"The soil with the best mix of sand, silt and clay for most crops is", {"loam", "clay", "sand", "gravel"}, 1},
    {"Growing different crops on a piece of land in turn is", {"mixed cropping", "crop rotation", "monocropping", "shifting cultivation"}, 2},
};

// Basic science questions for subject 18 (ids 1801 to 1806); one item uses the &deg; entity.
const Q kBasicScience[] = {
    {"Which of these is a living thing?", {"Stone", "Water", "Goat", "Sand"}, 3},
    {"Water turns to ice at", {"100 &deg;C", "50 &deg;C", "10 &deg;C", "0 &deg;C"}, 4},
    {"Which planet do we live on?", {"Earth", "Mars", "Venus", "Jupiter"}, 1},
    {"A magnet attracts", {"wood", "iron", "plastic", "glass"}, 2},
    {"Plants make their food in their", {"roots", "flowers", "leaves", "seeds"}, 3},
    {"The three states of matter are solid, liquid and", {"metal", "water", "ice", "gas"}, 4},
};

// Basic technology questions for subject 20 (ids 2001 to 2006).
const Q kBasicTech[] = {
    {"A tool for driving nails into wood is a", {"hammer", "saw", "chisel", "plane"}, 1},
    {"Which of these materials is a metal?", {"Rubber", "Copper", "Clay", "Glass"}, 2},
    {"Wearing goggles in the workshop protects the", {"hands", "feet", "eyes", "ears"}, 3},
    {"A tool for cutting wood across its grain is a", {"screwdriver", "file", "spanner", "cross-cut saw"}, 4},
    {"A drawing that shows an object from the front, the top and the side is", {"an orthographic projection", "a sketch map", "a graph", "a perspective"}, 1},
    {"Which of these is a renewable building material?", {"Iron", "Timber", "Cement", "Glass"}, 2},
};

// Social studies questions for subject 6 (ids 601 to 606).
const Q kSocialStudies[] = {
    {"The smallest unit of society is the", {"village", "school", "family", "state"}, 3},
    {"Nigeria's national flag is green,", {"red and green", "white and blue", "black and green", "white and green"}, 4},
    {"Marriage is the union of a man and a", {"woman", "family", "village", "community"}, 1},
    {"The way of life of a people is their", {"religion", "culture", "language", "government"}, 2},
    {"Which of these is a means of transport?", {"Radio", "Letter", "Canoe", "Telephone"}, 3},
    {"People who live and work together in one place form a", {"tribe", "market", "family", "community"}, 4},
};

// Business studies questions for subject 7 (ids 701 to 706).
const Q kBusinessStudies[] = {
    {"A person who starts and runs a business is an", {"entrepreneur", "employee", "auditor", "customer"}, 1},
    {"A typist uses a", {"stapler", "keyboard", "filing cabinet", "franking machine"}, 2},
    {"Keeping office papers in order so that they can be found is", {"typing", "banking", "filing", "selling"}, 3},
    {"The money a customer pays for goods is the", {"wage", "discount", "tax", "price"}, 4},
    {"A receipt is given to show that", {"payment was made", "goods were ordered", "goods are faulty", "a loan is due"}, 1},
    {"A business owned by one person is a", {"partnership", "sole proprietorship", "company", "co-operative"}, 2},
};

// The questions of each subject, by its id in the subject list.
struct Pool
{
    // Compared with the categoryId passed to questionsFor, and also the hundreds part of every
    // question id built from this pool.
    qint64 categoryId;
    // Points into one of the static arrays above; the pool neither copies nor owns it.
    const Q *questions;
    // The array length, so that addFrom stops at the last question.
    std::size_t count;
};

// Deduces N from the array reference, so count always equals the real length of the array and
// cannot drift when questions are added or removed. Being constexpr, the pools can be formed from
// constants.
template<std::size_t N>
constexpr Pool pool(qint64 id, const Q (&questions)[N])
{
    return Pool{id, questions, N};
}

// Each subject id appears once, so at most one pool matches a request and the order here never
// changes the output. Ids 19 and 21 to 24 are absent, so those subjects get an empty list. Ids
// stay unique only while every pool has at most 99 questions: a 100th maths question would get id
// 401, the first English id.
const Pool kPools[] = {
    pool(3, kMaths),         pool(4, kEnglish),        pool(5, kCivic),           pool(6, kSocialStudies),
    pool(7, kBusinessStudies), pool(8, kEconomics),    pool(9, kGovernment),      pool(10, kPhysics),
    pool(11, kLiterature),   pool(12, kGeography),     pool(13, kChemistry),      pool(14, kCommerce),
    pool(15, kAccounting),   pool(16, kAgric),         pool(17, kFurtherMaths),   pool(18, kBasicScience),
    pool(20, kBasicTech),    pool(25, kBiology),
};

// Appends to out and never clears it; contestId is copied into each record exactly as given,
// whether it is a string or a number.
void addFrom(Json &out, const Pool &pool, const Json &contestId)
{
    const qint64 categoryId = pool.categoryId;
    for (std::size_t i = 0; i < pool.count; ++i) {
        const Q &q = pool.questions[i];
        // The answer number as text, for example 2 becomes "2", because right_ans and the note
        // both carry it as a string.
        const std::string right = std::to_string(q.right);
        // The leading empty entry shifts the options to indices 1 to 4, so the 1-based right_ans
        // indexes the array directly: for the first maths question this gives ["", "54", "56",
        // "64", "48"], and "2" picks "56".
        Json options = Json::array({""});
        for (const char *o : q.options)
            options.push_back(o);
        // The id is categoryId * 100 + i + 1: maths (3) at i = 0 gives 301, and biology (25) at i
        // = 11 gives 2512. Level, language, type and timestamps are the same fixed values for
        // every question, and the note states the answer number in words.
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

// Every subject of a contest has questions of its own (the options list holds an
// unused empty entry at position 0, then the four options); some are HTML with a
// picture from the application's assets. A subject the list does not know has none.
Json ServiceData::questionsFor(const Json &contestId, qint64 categoryId) const
{
    // Starts as an empty JSON array, so a subject with no pool returns [] rather than null.
    Json out = Json::array();
    // Checks every pool against the subject id; the matching pool, if any, is appended with the
    // requested contest id.
    for (const Pool &p : kPools)
        if (p.categoryId == categoryId)
            addFrom(out, p, contestId);
    return out;
}
