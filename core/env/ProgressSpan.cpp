/*
 * The feedback object is fetched once, at construction. The destructor resets progress to 0 unless
 * complete() ran first.
 */
#include "env/ProgressSpan.h"

#include "env/AppEnvironment.h"
#include "env/ApplicationFeedback.h"

ProgressSpan::ProgressSpan()
    : m_feedback(AppEnvironment::getFeedback())
{
}

ProgressSpan::~ProgressSpan()
{
    if (!m_completed)
        m_feedback.setProgress(0);
}

void ProgressSpan::complete()
{
    m_completed = true;
    m_feedback.setProgress(100);
}
