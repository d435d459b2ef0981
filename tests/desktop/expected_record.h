// What the record window must show for a journal folder, and what the replay window must show
// of a past deal from it: the windows' own logic fed the same record.
#pragma once

#include <filesystem>

#include "journal/record_book.h"
#include "scene/scene.h"

namespace ddz::testing {

// The record window loaded with every deal of the book, its statistics counted for today.
scene::Scene RecordShowing(const journal::RecordBook& book);

// The record window's cells that follow the record: the statistics, the rows, the line under
// them.
bool RecordFigureCell(const scene::SceneImage& image);

// The replay window showing `past` from the record: replayed from its first turn until caught
// up, then stepped back `steps_back` times; its follow box unticked.
scene::Scene PastDealCaughtUp(const journal::JournalDeal& past, int steps_back = 0);

}  // namespace ddz::testing
