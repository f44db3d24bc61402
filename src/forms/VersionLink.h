#pragma once

namespace mv {

// The support link of the version dialog: the first click only arms it, the next one opens
// the site and disarms it again, so a stray click never starts a browser.
class VersionLink {
  public:
    bool armed() const { return m_armed; }
    // Whether a mouse movement over the link shows the link's own pointer.
    bool showsOwnPointer() const { return !m_armed; }
    // A click: true when the site is to be opened now.
    bool click() {
        m_armed = !m_armed;
        return !m_armed;
    }

  private:
    bool m_armed = false;
};

}  // namespace mv
