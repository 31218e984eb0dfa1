#pragma once

// The build flavour: which store the build is made for. Fixed per build in the "version"
// section of assets/config/game.json ("flavour": "xiaomi", "oppo", "vivo" or another store's
// name; "test": a test build). A missing or mistyped setting throws engine::Config::Error.
class Version {
  public:
    static bool IsTest();
    static bool IsXiaoMi();
    static bool IsOppo();
    static bool IsVivo();
};
