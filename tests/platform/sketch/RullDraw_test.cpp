/*
 * Tests RullDraw, which draws one numbered sketch from a library file into a rectangle of a
 * QPainter. Each fixture test writes a small library text into a temporary folder and draws onto a
 * white QImage. It then counts pixels darker than light grey inside and outside chosen areas. The
 * tests cover fitting the sketch's FRAME into the rectangle with y pointing up, keeping
 * proportions and centring, clipping to the rectangle, and refusals that return 0 and leave the
 * image white. A last test draws every sketch of the demo library, found through an environment
 * variable.
 */
#include "platform/sketch/RullDraw.h"
#include "platform/sketch/SketchLibrary.h"

#include "tests/support/TempDir.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>

using morvi::ReadSketchLibrary;
using morvi::RullDraw;
using morvi::RullRect;
using morvi::SketchLibrary;
using morvi::SketchSizes;

namespace {

// Every pixel starts white, so any pixel counted dark afterwards was painted by RullDraw; the
// default 200 x 120 holds every rectangle the fixture tests use.
QImage WhiteImage(int w = 200, int h = 120) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// Pixels inside the area (inclusive) drawn darker than light grey.
int DarkPixels(const QImage& image, const QRect& area) {
    // QRect's right() and bottom() are left + width − 1 and top + height − 1, so the loops visit
    // exactly width x height pixels; QRect(25, 57, 90, 3) covers x 25..114 and y 57..59.
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 160)
                ++count;
    return count;
}

// Zero means no stroke landed outside the area; the area should lie within the image so that each
// of its pixels is also counted in the whole.
int DarkOutside(const QImage& image, const QRect& inside) {
    return DarkPixels(image, image.rect()) - DarkPixels(image, inside);
}

class RullDrawTest : public testing::Test {
protected:
    // Binary mode keeps the line ends as the test writes them. The unnamed stream is closed at the
    // end of its statement, so the file is complete before RullDraw reads it; each call overwrites
    // the same rull.lib.
    std::string Library(const std::string& text) {
        const auto file = dir_ / "rull.lib";
        std::ofstream(file, std::ios::binary) << text;
        return file.string();
    }
    // The painter lives only for this call and ends on return, so the image is finished when the
    // test reads its pixels.
    int Draw(QImage& image, int sketchNo, const std::string& library, const RullRect& rect, float l,
             float w, float s) {
        QPainter painter(&image);
        return RullDraw(sketchNo, library, &painter, &rect, l, w, s);
    }
    // gtest builds a new fixture for each test, so each test has its own TempDir object.
    TempDir dir_;
};

TEST_F(RullDrawTest, FitsTheFrameIntoTheRectangleWithYUpwards) {
    const std::string lib = Library("SKETCH 7\n"
                                    "FRAME 0, 0, L, W\n"
                                    "LINE 0, 0, L, 0\n" // bottom edge of the frame
                                    "LINE L/2, 0, L/2, W/2\n"
                                    "END\n");
    QImage image = WhiteImage();
    const RullRect rect{20, 10, 120, 60}; // 100 x 50, the frame 200 x 100 fits exactly
    ASSERT_EQ(Draw(image, 7, lib, rect, 200, 100, 0), 1);
    // The scale is 0.5 (100 / 200 and 50 / 100), so x = 20 + 0.5·x′ and y = 60 − 0.5·y′: the line
    // at y′ = 0 lands on y 60, and the middle line runs at x = 70 from y 60 up to y 35.
    EXPECT_GT(DarkPixels(image, QRect(25, 57, 90, 3)), 80); // the bottom line
    EXPECT_EQ(DarkPixels(image, QRect(25, 10, 90, 10)), 0); // nothing at the top
    EXPECT_GT(DarkPixels(image, QRect(68, 36, 4, 20)), 15); // half-height line at x = 70
    EXPECT_EQ(DarkPixels(image, QRect(68, 12, 4, 20)), 0);
    EXPECT_EQ(DarkOutside(image, QRect(20, 10, 100, 50)), 0);
}

TEST_F(RullDrawTest, KeepsProportionsCentredAndDrawsArcs) {
    // A square frame in a wide rectangle: centred, 50 pixels a side; a circle of radius W/4.
    const std::string lib = Library("SKETCH 3\n"
                                    "FRAME 0, 0, L, L\n"
                                    "ARC L/2, L/2, L/4, 0, 360\n"
                                    "RECT 0, 0, L, L\n"
                                    "END\n");
    QImage image = WhiteImage();
    const RullRect rect{0, 0, 200, 50};
    // The scale is the smaller of 200 / 10 and 50 / 10, so 5: the square is 50 pixels, with (200 −
    // 50) / 2 = 75 pixels on either side (x 75..125), and the circle has centre (100, 25) and
    // radius 2.5 · 5 = 12.5.
    ASSERT_EQ(Draw(image, 3, lib, rect, 10, 0, 0), 1);
    EXPECT_EQ(DarkPixels(image, QRect(0, 0, 70, 50)), 0); // left of the centred square
    EXPECT_EQ(DarkPixels(image, QRect(130, 0, 70, 50)), 0);
    EXPECT_GT(DarkPixels(image, QRect(75, 0, 2, 50)), 40); // its left side at x = 75
    EXPECT_EQ(DarkPixels(image, QRect(97, 22, 6, 6)), 0);  // the circle's centre stays white
    EXPECT_GT(DarkPixels(image, QRect(111, 23, 3, 4)), 0); // its edge at x = 112.5
}

TEST_F(RullDrawTest, NothingIsDrawnOutsideTheRectangle) {
    const std::string lib = Library("SKETCH 1\n"
                                    "FRAME 0, 0, 10, 10\n"
                                    "LINE -100, 5, 100, 5\n"
                                    "LINE 5, -100, 5, 100\n"
                                    "END\n");
    QImage image = WhiteImage();
    // The rectangle is 50 x 50 and the frame 10 x 10, so the scale is 5; the lines reach 100 units
    // either way, far past the frame, and only their pieces inside the rectangle may show.
    ASSERT_EQ(Draw(image, 1, lib, RullRect{50, 20, 100, 70}, 1, 1, 1), 1);
    EXPECT_GT(DarkPixels(image, QRect(50, 20, 50, 50)), 80);
    EXPECT_EQ(DarkOutside(image, QRect(50, 20, 50, 50)), 0);
}

TEST_F(RullDrawTest, RefusalsDrawNothing) {
    // Sketch 1 divides by W − 5, which is zero for W = 5. Sketch 2 names Q, which is not a size,
    // and sketch 3 does not exist. Sketch 4 has a zero-size frame. Sketch 5 is sound, so its cases
    // test refusals that come from the sizes, the rectangle, the path or the painter.
    const std::string lib = Library("SKETCH 1\nLINE 0, 0, L/(W-5), 1\nEND\n"
                                    "SKETCH 2\nLINE 0, 0, L, Q\nEND\n"
                                    "SKETCH 4\nFRAME 0, 0, 0, 0\nLINE 0, 0, 1, 1\nEND\n"
                                    "SKETCH 5\nRECT 0, 0, L, W\nEND\n");
    struct Case {
        const char* what;
        int sketchNo;
        std::string library;
        RullRect rect;
        float l, w;
    };
    const RullRect rect{10, 10, 190, 110};
    // RullRect is left, top, right, bottom, so {50, 50, 50, 90} has no width; the folder case
    // passes a directory where a file is expected.
    const Case cases[] = {
        {"division by zero", 1, lib, rect, 10, 5},
        {"faulty sketch", 2, lib, rect, 10, 5},
        {"no such sketch", 3, lib, rect, 10, 5},
        {"empty frame", 4, lib, rect, 10, 5},
        {"sizes 0 and no defaults", 5, lib, rect, 0, 0},
        {"empty rectangle", 5, lib, RullRect{50, 50, 50, 90}, 10, 5},
        {"missing file", 5, (dir_ / "none.lib").string(), rect, 10, 5},
        {"a folder", 5, dir_.Path().string(), rect, 10, 5},
    };
    // Each case starts from a fresh white image, so a refusal must leave no dark pixel at all; the
    // case's text labels any failure.
    for (const Case& c : cases) {
        QImage image = WhiteImage();
        EXPECT_EQ(Draw(image, c.sketchNo, c.library, c.rect, c.l, c.w, 1), 0) << c.what;
        EXPECT_EQ(DarkPixels(image, image.rect()), 0) << c.what;
    }
    QImage image = WhiteImage();
    // A null painter or a null rectangle also returns 0 when every other argument is valid.
    EXPECT_EQ(RullDraw(5, lib, nullptr, &rect, 10, 5, 1), 0);
    QPainter painter(&image);
    EXPECT_EQ(RullDraw(5, lib, &painter, nullptr, 10, 5, 1), 0);
}

TEST_F(RullDrawTest, TheLibraryPathIsAWindowsPathWithLetterCaseIgnored) {
    std::filesystem::create_directories(dir_ / "Main" / "files");
    std::ofstream(dir_ / "Main" / "files" / "rull.lib") << "SKETCH 0\nRECT 0, 0, L, W\nEND\n";
    // The file is stored as Main/files/rull.lib but asked for as Files\RULL.LIB with backslashes,
    // so RullDraw must accept both separators and match each part of the path whatever its letter
    // case.
    std::string windows = (dir_ / "Main").string() + "\\Files\\RULL.LIB";
    QImage image = WhiteImage();
    EXPECT_EQ(Draw(image, 0, windows, RullRect{10, 10, 190, 110}, 3, 2, 0), 1);
    EXPECT_GT(DarkPixels(image, image.rect()), 100);
}

// Every sketch of the demo host folder's library is sound and draws for its default sizes and
// for a register object's sizes.
TEST(RullDrawDemo, EverySketchOfTheDemoLibraryDraws) {
    // Without the variable the test stops, since the demo library's path is built from it.
    const char* source = std::getenv("MORVI_SOURCE");
    ASSERT_NE(source, nullptr);
    const std::string path = std::string(source) + "/demo/rull.lib";
    std::string error;
    std::optional<SketchLibrary> library = ReadSketchLibrary(path, error);
    ASSERT_TRUE(library) << error;
    // Each fault the reader collected is reported as its own failure, so all of them show at once.
    for (const std::string& fault : library->errors)
        ADD_FAILURE() << fault;
    // map::count gives 1 or 0, so each listed sketch number must be present.
    for (int number : {11, 12, 13, 21, 22, 23, 24, 30, 40, 41})
        EXPECT_EQ(library->sketches.count(number), 1U) << number;

    // Right − left = 112 and bottom − top = 96, which gives the QRect checked below.
    const RullRect rect{14, 12, 126, 108}; // 0.1 and 0.9 of a 140 x 120 picture
    for (const auto& [number, sketch] : library->sketches) {
        // All sizes 0 asks each sketch to draw from its own defaults; the second set is a register
        // object's sizes, L 40, W 56 and S 1.8.
        for (const SketchSizes& sizes : {SketchSizes{0, 0, 0}, SketchSizes{40, 56, 1.8}}) {
            QImage image = WhiteImage(140, 120);
            QPainter painter(&image);
            EXPECT_EQ(RullDraw(number, path, &painter, &rect, static_cast<float>(sizes.L),
                               static_cast<float>(sizes.W), static_cast<float>(sizes.S)),
                      1)
                << number;
            // end() finishes painting before the pixels are counted; otherwise the painter would
            // stay open until the end of the loop body.
            painter.end();
            EXPECT_GT(DarkPixels(image, QRect(14, 12, 112, 96)), 100) << number;
            EXPECT_EQ(DarkOutside(image, QRect(14, 12, 112, 96)), 0) << number;
        }
    }
}

} // namespace
