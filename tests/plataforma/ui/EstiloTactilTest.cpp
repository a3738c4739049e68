#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include "plataforma/ui/EstiloTactil.h"

namespace {

// What a control looks like in `estilo` without focus and after the Tab key gave it focus (the one
// focus the platform's style marks).
template <class Control>
std::pair<QImage, QImage> sinYConFoco(QStyle* estilo) {
    QWidget ventana;
    ventana.resize(200, 60);
    auto* c = new Control(&ventana);
    c->setStyle(estilo);
    c->setText(QStringLiteral("TAP"));
    c->setGeometry(10, 10, 120, 36);
    auto* otro = new QPushButton(&ventana);
    otro->move(150, 10);
    ventana.show();
    QApplication::setActiveWindow(&ventana);
    otro->setFocus(Qt::OtherFocusReason);
    const QImage antes = c->grab().toImage();
    QTest::keyClick(otro, Qt::Key_Tab);
    EXPECT_TRUE(c->hasFocus());
    const QImage despues = c->grab().toImage();
    return {antes, despues};
}

template <class Control>
void comprobar() {
    // The platform's style does mark focus, so the comparison below can see a frame when there is one.
    std::unique_ptr<QStyle> plataforma(QStyleFactory::create(QStringLiteral("Fusion")));
    const auto [a, b] = sinYConFoco<Control>(plataforma.get());
    EXPECT_NE(a, b);
    ui::EstiloTactil tactil;
    const auto [c, d] = sinYConFoco<Control>(&tactil);
    EXPECT_EQ(c, d);
}

TEST(EstiloTactil, UnControlConFocoSeVeComoSinEl) {
    comprobar<QPushButton>();
    comprobar<QCheckBox>();
}

}  // namespace
