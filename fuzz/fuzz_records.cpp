// Feeds arbitrary bytes to every record decoder. A decoded record must write back
// (toJson, toVariant) and decode again from its own text.
#include "model/Records.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// Decodes the bytes as record T; a failure must leave an error message, or the run aborts. A
// success must write back through toVariant and toJsonText, and its written text must decode again
// into a record that writes exactly the same bytes. The input itself need not match the output:
// only the written text has to be a fixed point.
template<class T>
void roundTrip(const QByteArray &text)
{
    QString error;
    auto record = T::fromJsonText(text, &error);
    if (!record) {
        if (error.isEmpty())
            std::abort(); // a failure always says why
        return;
    }
    (void)record->toVariant();
    const QByteArray written = record->toJsonText();
    if (written.isEmpty())
        return; // a record with an absent required list cannot be written
    auto again = T::fromJsonText(written, &error);
    if (!again || again->toJsonText() != written)
        std::abort();
}

// Decodes a list of T found under the key and turns its rows into variants. Nothing is checked
// here: the target only has to survive without crashing.
template<class T>
void assetList(const QByteArray &text, const char *key)
{
    QString error;
    auto rows = rec::decodeListUnder<T>(text, key, &error);
    if (rows)
        (void)rec::toVariantList(*rows);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), qsizetype(size));
    // Every decoder sees the same bytes. No state passes from one call to the next, so a crash
    // points at the decoder of that call.
    roundTrip<SuccessModel>(text);
    roundTrip<ContentModel>(text);
    roundTrip<contentmodel::Result>(text);
    roundTrip<ContestQuestionModel>(text);
    roundTrip<contestQuestionModels::Questionresult>(text);
    roundTrip<ContestSavedReport>(text);
    roundTrip<ContestLeaderModel>(text);
    roundTrip<WinnerModel>(text);
    roundTrip<NotificationModel>(text);
    roundTrip<ProfileModel>(text);
    roundTrip<SchoolState>(text);
    roundTrip<SchoolLgaModel>(text);
    roundTrip<SchoolCentreModel>(text);
    roundTrip<AdvertResult>(text);
    roundTrip<questionModel::Questionresult>(text);
    roundTrip<CategoryResult>(text);
    roundTrip<levelmodel::Result>(text);
    assetList<questionModel::Questionresult>(text, questionModel::kListKey);
    assetList<CategoryResult>(text, categorymodel::kListKey);
    assetList<levelmodel::Result>(text, levelmodel::kListKey);
    assetList<SchoolState>(text, "states");
    assetList<AdvertResult>(text, "advertResult");
    return 0;
}
