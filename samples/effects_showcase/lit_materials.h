#pragma once
// The showcase's street is no level: its lit windows, lamps and signs are
// switched here, in the colours the level gives them.
namespace eng {
class Node;
}

void set_emission(eng::Node& root, float level);
