#pragma once

// Settings keys shared between facades.
struct PrefKeys {
    static constexpr const char* CURRENCY = "coins";
};
