/*
 * Shows the captured pattern of each area beside a box for the value the game displays, and passes
 * the typed values to the DigitLearning model. A capture refreshes the message and the pictures;
 * learning reads the boxes and replaces the message with the model's lines. Both work on the same
 * model, so what is learned belongs to the latest capture.
 */
#include "ui/FormDigitLearning.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "run/App.h"
#include "forms/AreaCaptions.h"
#include "ui/PatternPixmap.h"
#include "ui/QtText.h"
#include "ui/UiFont.h"

namespace mv {

// Builds one row per area, then the result line and the buttons. The first capture comes last
// because it writes into the result label and the picture labels.
FormDigitLearning::FormDigitLearning(App& app, QWidget* parent) : QDialog(parent), m_model(app) {
    setObjectName(QStringLiteral("FormDigitLearning"));
    setWindowTitle(QStringLiteral("数字学習"));
    setFont(windowFont());
    auto* column = new QVBoxLayout(this);
    auto* guide = new QLabel(
        QStringLiteral("ゲームに表示されている値をそのまま入力してください（例: 125, 56.78%, "
                       "1,234,567）"),
        this);
    column->addWidget(guide);
    // One row per area: its caption, its picture and, right beside it, the box for its value.
    auto* rows = new QGridLayout;
    for (int area = 0; area < kAreaCount; ++area) {
        const QString n = QString::number(area);
        rows->addWidget(new QLabel(QString::fromUtf8(kAreaCaptions[area]), this), area, 0);
        auto* line = new QHBoxLayout;
        m_picture[area] = new QLabel(this);
        m_picture[area]->setObjectName(QStringLiteral("picLearn") + n);
        line->addWidget(m_picture[area]);
        m_value[area] = new QLineEdit(this);
        m_value[area]->setObjectName(QStringLiteral("txtLearn") + n);
        m_value[area]->setFixedWidth(kValueWidth);
        line->addWidget(m_value[area]);
        // Takes up the spare width, so the box stays next to its picture.
        line->addStretch();
        rows->addLayout(line, area, 1);
    }
    column->addLayout(rows);
    m_result = new QLabel(this);
    m_result->setObjectName(QStringLiteral("lblLearnResult"));
    m_result->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(m_result);
    auto* again = new QPushButton(QStringLiteral("キャプチャ"), this);
    again->setObjectName(QStringLiteral("cmdLearnCapture"));
    auto* learnButton = new QPushButton(QStringLiteral("学習"), this);
    learnButton->setObjectName(QStringLiteral("cmdLearn"));
    auto* close = new QPushButton(QStringLiteral("閉じる"), this);
    close->setObjectName(QStringLiteral("cmdLearnClose"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    int width = 0;
    for (QPushButton* b : {again, learnButton, close}) {
        // The buttons share the width of the widest one: hints of 80, 60 and 70 make them 80 each,
        // whatever the font needs.
        width = std::max(width, b->sizeHint().width());
    }
    for (QPushButton* b : {again, learnButton, close}) {
        b->setFixedWidth(width);
        buttons->addWidget(b);
    }
    column->addLayout(buttons);
    connect(again, &QPushButton::clicked, this, [this] { capture(); });
    connect(learnButton, &QPushButton::clicked, this, [this] { learn(); });
    // Closing has nothing left to store, as learning takes effect when its button is pressed.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    capture();
}

// The message of the capture replaces the result of an earlier learning. The typed values stay in
// their boxes, so they can be used again with the new picture.
void FormDigitLearning::capture() {
    m_model.capture();
    m_result->setText(qtText(m_model.message()));
    showAreas();
}

void FormDigitLearning::showAreas() {
    for (int area = 0; area < kAreaCount; ++area) {
        // Without a successful capture the size is 0 by 0, so no pattern from an earlier one is
        // drawn, and the model is not asked for its columns and rows.
        const int w = m_model.captured() ? m_model.columns(area) : 0;
        const int h = m_model.captured() ? m_model.rows(area) : 0;
        m_picture[area]->setPixmap(patternPixmap(
            w, h, [&](int x, int y) { return m_model.ink(area, x, y); }, kZoom));
    }
}

// The boxes go to the model together, indexed by area and with outer spaces removed; an empty box
// is passed on as an empty string, not skipped.
void FormDigitLearning::learn() {
    std::array<std::string, kAreaCount> typed;
    for (int area = 0; area < kAreaCount; ++area) {
        typed[area] = m_value[area]->text().trimmed().toStdString();
    }
    const auto lines = m_model.learn(typed);
    QString text;
    for (const std::string& line : lines) {
        // The line break goes before each line but the first, so the text does not end in an empty
        // line.
        text += (text.isEmpty() ? QString() : QStringLiteral("\n")) + qtText(line);
    }
    // Asked after learning, so that values just learned count too. The note about saving is left
    // out while nothing has changed.
    if (m_model.changed()) {
        text += QStringLiteral("\n") + QString::fromUtf8(DigitLearning::kSaveNote);
    }
    m_result->setText(text);
}

}  // namespace mv
