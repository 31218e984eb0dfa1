#pragma once

// The build flavour: which store the build is made for, the configuration's "version" (see
// GameConfig::Version). Throws engine::ConfigError before a configuration is loaded.
class Version {
  public:
    static bool IsTest();
    static bool IsXiaoMi();
    static bool IsOppo();
    static bool IsVivo();
};
