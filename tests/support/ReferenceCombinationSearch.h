#pragma once

#include "search/NameSearchEngine.h"

// The combination search as plainly written: every stroke code from the first to the last of the
// accepted lengths is judged in turn. The engine's own search must add the same names in the same
// order, with the same progress, stops, questions and result codes; tests and benchmarks compare them.
class ReferenceCombinationSearch : public NameSearchEngine
{
public:
    using NameSearchEngine::NameSearchEngine;

    // Runs the conditions set last through the plain enumeration.
    int runReference();
};
