#include <gtest/gtest.h>

#include "draw/HeadlessApplication.h"

// Fonts need a GUI application; no display is needed for images.
int main(int argc, char** argv)
{
    const kelvo::HeadlessApplication app;
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
