#pragma once

namespace qe {

// The store-review prompt plug-in. Game thread only.
class Review {
  public:
    virtual ~Review() = default;
    // Once at launch; takes no configuration.
    virtual void init() = 0;
    // force = true shows the prompt at once, without the plug-in's own pacing rules.
    virtual void show(bool force) = 0;
};

}  // namespace qe
