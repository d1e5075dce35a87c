#pragma once

// One data cell of the calibration-map editor.
struct MapCell
{
    float value = 0; // shown value (converted from the raw element)
    int level = 0; // colour level of the value within the map, 0..255
    double trail = 255; // live-point trail; below 255 the cell shows the trail colour
};
