#include "progress/skin_draw.h"

#include <vector>

#include "platform/random.h"
#include "progress/utils.h"

namespace {

using Brevant::Utils;

// The keys of one family of skins.
struct SkinFamily {
    int (*current)();
    bool (*isRandom)();
    int (*count)();
    bool (*isOwned)(int);
    void (*setSelected)(int);
    void (*setCurrent)(int);
};

int Resolve(const SkinFamily& family) {
    int index = family.current();
    if (family.isRandom()) {
        std::vector<int> owned;
        for (int i = 0; i < family.count(); ++i) {
            if (family.isOwned(i)) owned.push_back(i);
        }
        // Index 0 is owned from the start, so this is empty only for a count below 1: then the
        // current index stays rather than reading past an empty list.
        if (!owned.empty()) index = owned[engine::Random::Range(0, static_cast<int>(owned.size()))];
    }
    family.setSelected(index);
    family.setCurrent(index);
    return index;
}

}  // namespace

int ResolveBallIndexToLoad() {
    return Resolve({Utils::GetCurrBall, Utils::IsRandomBall, Utils::GetBallCount,
                    Utils::IsBuyedBall, Utils::SetSelectedBallIndex, Utils::SetCurrBall});
}

int ResolveBgIndexToLoad() {
    return Resolve({Utils::GetCurrBg, Utils::IsRandomBG, Utils::GetBgCount, Utils::IsBuyBg,
                    Utils::SetSelectedBgIndex, Utils::SetCurrBg});
}
