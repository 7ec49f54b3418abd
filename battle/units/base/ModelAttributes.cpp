/*
 * Parses the model texts of a hero attribute row once, so that battle code can read ready numbers.
 * The scale comes first because the collider's centre and size are multiplied by it. Empty texts
 * give defaults; a pair that lacks its second part is not accepted as a single number, except for
 * the scale.
 */
#include "battle/units/base/ModelAttributes.h"

#include "base/Errors.h"
#include "base/Text.h"
#include "battle/core/ConfigRecords.h"
#include "fixmath/Fix64MagicNumber.h"

namespace zorva::battle {

namespace {

/// "a|b", or zero for the empty text.
FixVector2 ParsePair(std::string_view text) {
    if (text.empty()) return {};
    const auto pieces = SplitViews(text, "|");
    return {Fix64::Parse(pieces.front()), Fix64::Parse(At(pieces, 1))};
}

// One number serves both axes: "0.5" gives (0.5, 0.5), while "0.5|0.6" sets them apart. Empty text
// gives a fixed default and not zero, which would shrink the collider to nothing.
FixVector2 ParseModelScale(std::string_view text) {
    if (text.empty()) return {Fix64MagicNumber::NUMBER_0P14, Fix64MagicNumber::NUMBER_0P14};
    if (Contains(text, "|")) return ParsePair(text);
    const Fix64 scale = Fix64::Parse(text);
    return {scale, scale};
}

/// A pair given in hundredths of the model's size.
FixVector2 ParseScaledPair(std::string_view text, FixVector2 scale) {
    const FixVector2 pair = ParsePair(text);
    // For "200|100" at scale 0.5 this gives (1, 0.5).
    return FixVector2(pair.x * scale.x, pair.y * scale.y) / Fix64MagicNumber::ONE_HUNDRED;
}

/// "key_x_y|key_x_y"; a later entry replaces an earlier one.
HitHeadPositions ParseHitHeadPositions(std::string_view text) {
    HitHeadPositions positions;
    if (text.empty()) return positions;
    for (std::string_view entry : SplitViews(text, "|")) {
        const auto fields = SplitViews(entry, "_");
        // "0_1_2|3_4_5" gives key "0" at (1, 2) and key "3" at (4, 5). Keys stay text, as
        // `GetValue` looks them up that way.
        positions[std::string(fields.front())] = {Fix64::Parse(At(fields, 1)), Fix64::Parse(At(fields, 2))};
    }
    return positions;
}

}  // namespace

void ParseModelAttributes(TDHeroAttribute& row) {
    const FixVector2 scale = ParseModelScale(row.modelScale);
    row.ModelScaleX = scale.x;
    row.ModelScaleY = scale.y;
    row.ColliderCenter = ParseScaledPair(row.colliderCenter, scale);
    // The fire offset is taken as written, without the model scale.
    row.BulletOffset = ParsePair(row.bulletOffset);
    const FixVector2 size = ParseScaledPair(row.modelSize, scale);
    row.ColliderRect = {Fix64::Zero, Fix64::Zero, size.x, size.y};
    row.HitHeadPositionDict = ParseHitHeadPositions(row.hitHeadPos);
}

}  // namespace zorva::battle
