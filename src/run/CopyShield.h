#pragma once

namespace mv {

struct App;

// A window of ours that may lie over the game (the overlay): it steps aside while the game's
// pixels are copied for a screenshot, so that the image holds only what the game drew. Holds
// nest: the first one moves the window out of the way, the last release brings it back.
class CopyShield {
  public:
    virtual ~CopyShield() = default;
    virtual void hold() = 0;
    virtual void release() = 0;
};

// Holds the run's shield, if it has one, for its own lifetime.
class CopyShieldHold {
  public:
    explicit CopyShieldHold(App& app);
    ~CopyShieldHold();
    CopyShieldHold(const CopyShieldHold&) = delete;
    CopyShieldHold& operator=(const CopyShieldHold&) = delete;

  private:
    CopyShield* m_shield;
};

}  // namespace mv
