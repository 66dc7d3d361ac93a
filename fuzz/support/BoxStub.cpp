// The profile readings fall back to the box "score" when no record is loaded; the
// fuzz target passes no box, and this stands in for the one member they name.
#include "box/Box.h"

QVariant Box::get(const QString &) const
{
    return {};
}
