#pragma once

#include <QDialog>
#include <functional>
#include <string>

#include "forms/VersionLink.h"

class QLabel;

namespace mv {

// The version dialog: edition caption, version and a support link that opens the site on
// every second click. Made for each opening and destroyed when closed.
class FormVersion : public QDialog {
    Q_OBJECT
  public:
    static constexpr int kWidth = 394;
    static constexpr int kHeight = 104;
    static constexpr const char* kEditionCaption = "Mirvalto  for  KARVU";

    // openSite runs when the armed link is clicked, with the site's address.
    FormVersion(const std::string& appVersion, std::function<void(const std::string&)> openSite,
                QWidget* parent = nullptr);

    const VersionLink& link() const { return m_link; }
    QLabel* homePage() const { return m_homePage; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void clickLink();
    std::function<void(const std::string&)> m_openSite;
    VersionLink m_link;
    QLabel* m_homePage;
};

}  // namespace mv
