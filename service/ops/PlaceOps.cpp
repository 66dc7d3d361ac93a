/*
 * Answers the service's place lookups from the shared ServiceData: the list of states, the cities
 * of one state, and the centres of one state and lga. Each lookup takes only GET and a fixed
 * number of whole-number arguments. Any other request name gets an empty answer.
 */
#include "Ops.h"

namespace ops {

std::optional<Reply> places(Request &r)
{
    ServiceData &d = r.data;
    if (r.is("fetch-states")) {
        if (!r.isGet)
            return methodNotAllowed();
        // Only the exact argument list of the single string "4" is answered. No argument, another
        // value or an extra argument gets notFound.
        if (r.args != QStringList{QStringLiteral("4")})
            return notFound();
        return Reply::json(Json{{"status", 200}, {"message", "States"}, {"states", d.states}});
    }
    if (r.is("fetch-cities")) {
        if (!r.isGet)
            return methodNotAllowed();
        const auto state = intArg(r.args, 0);
        if (r.args.size() != 1 || !state)
            return notFound();
        // An unknown state is not an error: it gets status 200 with an empty "cities" array.
        auto it = d.cities.find(*state);
        return Reply::json(Json{{"status", 200}, {"message", "Cities"},
                                {"cities", it == d.cities.end() ? Json::array() : it->second}});
    }
    if (r.is("fetch-centre")) {
        if (!r.isGet)
            return methodNotAllowed();
        const auto state = intArg(r.args, 0), lga = intArg(r.args, 1);
        if (r.args.size() != 2 || !state || !lga)
            return notFound();
        // Centres are keyed by the (state, lga) pair, so both arguments must parse as numbers and
        // the count must be exactly 2.
        auto it = d.centres.find({*state, *lga});
        return Reply::json(Json{{"status", 200}, {"message", "Centres"},
                                {"centre", it == d.centres.end() ? Json::array() : it->second}});
    }
    return std::nullopt;
}

} // namespace ops
