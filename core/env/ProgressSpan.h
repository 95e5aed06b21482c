#pragma once

class ApplicationFeedback;

// The progress bar over one long operation that can end early. The operation reports its own steps;
// completing it shows 100 %, and every other way out (a refused file, a failed write, an exception)
// takes the bar back to 0 %, so it never keeps the percentage of work that did not get done.
class ProgressSpan
{
public:
    ProgressSpan();
    ~ProgressSpan();
    ProgressSpan(const ProgressSpan &) = delete;
    ProgressSpan &operator=(const ProgressSpan &) = delete;

    void complete();

private:
    ApplicationFeedback &m_feedback;
    bool m_completed = false;
};
