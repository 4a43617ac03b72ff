// SPDX-License-Identifier: MIT
#include "controls/Look.h"

#include "controls/Cp1251.h"

#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace {
// The classic style with the default-button frame drawn on the button's whole
// rectangle: Qt's own leaves the right column and the bottom row out, so an
// active button looked one pixel smaller than a plain one.
class FullFrameStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        if (element != PE_FrameDefaultButton) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        const QRect &r = option->rect;
        const QColor frame = option->palette.color(QPalette::Shadow);
        painter->fillRect(r.left(), r.top(), r.width(), 1, frame);
        painter->fillRect(r.left(), r.bottom(), r.width(), 1, frame);
        painter->fillRect(r.left(), r.top(), 1, r.height(), frame);
        painter->fillRect(r.right(), r.top(), 1, r.height(), frame);
    }
};
} // namespace

namespace Look {

QPalette ClassicPalette()
{
    QPalette palette(ButtonFace, FormBackground);
    palette.setColor(QPalette::Window, FormBackground);
    palette.setColor(QPalette::WindowText, FontColor);
    palette.setColor(QPalette::Base, WindowColor);
    palette.setColor(QPalette::AlternateBase, WindowColor);
    palette.setColor(QPalette::Text, FontColor);
    palette.setColor(QPalette::Button, ButtonFace);
    palette.setColor(QPalette::ButtonText, FontColor);
    palette.setColor(QPalette::Light, ButtonHighlight);
    palette.setColor(QPalette::Midlight, ButtonFace);
    palette.setColor(QPalette::Mid, ButtonShadow);
    palette.setColor(QPalette::Dark, ButtonShadow);
    palette.setColor(QPalette::Shadow, DarkShadow);
    palette.setColor(QPalette::Highlight, Highlight);
    palette.setColor(QPalette::HighlightedText, HighlightText);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, GrayText);
    return palette;
}

void DrawFrame3D(QPainter &painter, const QRect &r, const QColor &topLeft,
                 const QColor &bottomRight)
{
    // One-pixel lines along the edges are filled as rectangles, which needs no
    // stroking; the second pair covers the corners it shares with the first.
    painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), topLeft);
    painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), topLeft);
    painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
    painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
}

QStyle *ClassicStyle()
{
    // Made once per application object, which owns it and deletes it with
    // itself; the guarded pointers then let the next one make its own.
    static QPointer<QCoreApplication> madeFor;
    static QPointer<QStyle> style;
    if (madeFor != qApp) {
        madeFor = qApp;
        style = nullptr;
        if (QStyle *windows = QStyleFactory::create(QStringLiteral("Windows"))) {
            style = new FullFrameStyle(windows);
            style->setParent(qApp);
        }
    }
    return style;
}

void UseFaceByDefault(std::string_view name, int height)
{
    // The system's font: the default until the first call, kept by the
    // message boxes afterwards.
    const QFont system = QApplication::font("QMessageBox");
    QFont face(ToQString(name));
    face.setPixelSize(height);
    face.setStyleStrategy(QFont::NoFontMerging);
    // Every other property as before, so that a control's own font, resolved
    // against the default, comes out exactly as it did.
    face = face.resolve(system);
    if (face == QApplication::font())
        return;
    QApplication::setFont(face);
    for (const char *kind : {"QMessageBox", "QMenu"})
        QApplication::setFont(system, kind);
}

} // namespace Look
