/*
 * Binds a prize line's amount, percent and type to the schema under their own names.
 */
#include "pet/gifts/PetPrize.h"

#include "engine/scene/Schema.h"

namespace slurpkin {

void PetPrize::Describe(Schema<PetPrize>& schema) {
    schema.Field("amount", &PetPrize::amount);
    schema.Field("percent", &PetPrize::percent);
    schema.Field("type", &PetPrize::type);
}

}  // namespace slurpkin
