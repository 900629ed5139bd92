#pragma once

#include <QColor>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

#include <memory>

namespace ae::test {

// The light palette of Qt's Fusion style, as a desktop without a theme of its own shows it.
inline QPalette lightFusionPalette() {
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    return fusion->standardPalette();
}

// A dark palette as dark desktop themes set one (this Qt has no dark Fusion palette of its own): the light
// Fusion palette with these roles, in every colour group but for the texts of disabled controls, which are
// dimmed as the light palette dims them.
inline QPalette darkPalette() {
    QPalette dark = lightFusionPalette();
    const auto set = [&dark](QPalette::ColorRole role, QColor colour) {
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            const bool text =
                role == QPalette::WindowText || role == QPalette::Text || role == QPalette::ButtonText;
            dark.setColor(group, role,
                          group == QPalette::Disabled && text ? QColor(0x80, 0x80, 0x80) : colour);
        }
    };
    set(QPalette::Window, QColor(0x35, 0x35, 0x35));
    set(QPalette::Button, QColor(0x35, 0x35, 0x35));
    set(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    set(QPalette::AlternateBase, QColor(0x32, 0x32, 0x32));
    set(QPalette::WindowText, QColor(0xe6, 0xe6, 0xe6));
    set(QPalette::Text, QColor(0xe6, 0xe6, 0xe6));
    set(QPalette::ButtonText, QColor(0xe6, 0xe6, 0xe6));
    set(QPalette::Highlight, QColor(0x3d, 0x6f, 0xb4));
    set(QPalette::HighlightedText, QColor(0xff, 0xff, 0xff));
    set(QPalette::ToolTipBase, QColor(0x45, 0x45, 0x45));
    set(QPalette::ToolTipText, QColor(0xe6, 0xe6, 0xe6));
    return dark;
}

} // namespace ae::test
