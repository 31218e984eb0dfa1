#pragma once

#include <cstdint>

// The kinds of dialog; the value is also the index of the dialog's template in the controller.
enum class DialogType : std::int32_t {
    PromoteQuit = 0,
    PromotePopup = 1,
    QuitGame = 2,
    Pause = 3,
    Settings = 4,
    YesNo = 5,
    Ok = 6,
    Shop = 7,
    InviteFriends = 8,
    RateGame = 9,
};

// How a new dialog treats the one being shown.
enum class DialogShow : std::int32_t {
    DONT_SHOW_IF_OTHERS_SHOWING = 0,  // the new one is destroyed unshown
    REPLACE_CURRENT = 1,              // the current one closes
    STACK = 2,                        // the current one hides and comes back afterwards
    SHOW_PREVIOUS = 3,                // re-shows a stacked dialog (the controller's own)
    OVER_CURRENT = 4,                 // the current one stays visible underneath
};
