// SPDX-License-Identifier: MIT
// The classic style belongs to the application object of the moment: a
// second application object, made after the first is gone, gets a style of
// its own and never the first one's deleted style.
#include "controls/Look.h"

#include <QApplication>
#include <QStyle>

#include <gtest/gtest.h>

TEST(ClassicStyle, IsMadeAgainForEachApplicationObject)
{
    for (int round = 0; round < 2; ++round) {
        int argc = 1;
        char name[] = "look_test";
        char *argv[] = {name, nullptr};
        QApplication application(argc, argv);
        QStyle *style = Look::ClassicStyle();
        ASSERT_NE(style, nullptr) << "round " << round;
        EXPECT_EQ(style->parent(), &application) << "round " << round;
        EXPECT_EQ(Look::ClassicStyle(), style) << "round " << round;
    }
}
