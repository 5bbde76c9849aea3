// The known-answer signature of the rules engine: every hint and finder play over the fixed
// deals, in order. A change here means the engine answers differently; if that is intended,
// say why in the commit and pin the new line (`morvelt_rules_bench --signature` prints it).

#include <gtest/gtest.h>

#include "rules/RulesSignature.h"

namespace {

TEST(RulesSignature, HintsAndFinderPlaysOfTheFixedDealsAreUnchanged) {
    EXPECT_EQ(rulessignature::Format(rulessignature::Compute()),
              "signature 7432b288c3c67e14 lists 1022 plays 19882 cards 93658");
}

}  // namespace
