/*
 * Parses a request's JSON text after refusing text nested past rec::kMaxDepth; either failure
 * yields a discarded value.
 */
#include "Ops.h"

#include "model/JsonDepth.h"

namespace ops {

Json parseJson(const QByteArray &text, bool *tooDeep)
{
    const bool deep = !rec::nestingWithin(text, rec::kMaxDepth);
    if (tooDeep)
        *tooDeep = deep;
    if (deep)
        return Json(Json::value_t::discarded);
    return Json::parse(text.constBegin(), text.constEnd(), nullptr, /*allow_exceptions=*/false);
}

} // namespace ops
