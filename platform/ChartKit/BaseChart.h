#pragma once
// The chart kit's chart object. The system's charts hold their data themselves and hand the viewer no chart,
// so this draws nothing.

class BaseChart
{
public:
    BaseChart() = default;
    virtual ~BaseChart() = default;
    BaseChart(const BaseChart&) = delete;
    BaseChart& operator=(const BaseChart&) = delete;
};
