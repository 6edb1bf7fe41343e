#pragma once
// Where the controls of the analysis window stand for a size of the window, in twips (15 to a
// pixel), as the window's resize lays them out: Ok and Άκυρο at the bottom right, the status
// line at the bottom left, the print-list tree (2500 wide) and the result tree side by side
// below the toolbar, both reaching down to above the buttons.
namespace analysis {

inline constexpr int kWindowWidth = 10365;
inline constexpr int kWindowHeight = 7185;
inline constexpr int kWindowMinimum = 7000;
inline constexpr int kTreeTop = 420;
inline constexpr int kPrintListWidth = 2500;

struct ControlRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const ControlRect&) const = default;
};

struct WindowLayout {
    ControlRect ok;     // Command1(0)
    ControlRect cancel; // Command1(1)
    ControlRect label;  // Label1: only left and top move
    ControlRect resultTree;
    ControlRect printListTree;
};

// The smallest outer size the window takes: a width or height below 7000 becomes 7000.
int ClampWindowSide(int twips);

// The layout for an inner size, given the buttons' and the label's own sizes.
WindowLayout LayOutWindow(int innerWidth, int innerHeight, int buttonWidth, int buttonHeight,
                          int labelWidth, int labelHeight);

} // namespace analysis
