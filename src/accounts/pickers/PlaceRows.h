#pragma once

#include <optional>

#include <QVariant>
#include <QVariantList>

#include "model/Record.h"

// The rows the place pickers offer, read from the decoded replies of the state, LGA
// and school lists: [{id, name}] in reply order, or nullopt when the reply is not an
// object, carries a "status" other than 200, or holds no list of such rows under its
// key ("states", "cities", "centre").
namespace PlaceRows {

using Json = rec::Json;
// How a loose JSON id becomes the QVariant a row carries.
using IdOf = QVariant (*)(const Json &);

std::optional<QVariantList> states(const Json &reply);
std::optional<QVariantList> lgas(const Json &reply, IdOf idOf);
std::optional<QVariantList> schools(const Json &reply);

} // namespace PlaceRows
