/*
 * Carries parsed options into a running counter: an early exit status, the log, an optional
 * recording layer over the platform, and the deal journal with its listeners. The platform pointer
 * from RecordIfAsked is what CounterApp is built on, so StartJournal, which needs the app, comes
 * later. Deals then flow from the journal to the record window and, with --verbose, to the log.
 */
#include "counter_start.h"

#include <ctime>
#include <iostream>
#include <memory>

#include "diagnostics/diagnostics.h"
#include "journal/journal_folder.h"
#include "journal/local_time.h"
#include "platform/recording/record_folder.h"
#include "platform/utf8_path.h"
#include "recognition/card_names.h"

namespace ddzcounter {

// Hands `status` back unchanged, so a caller can report and return in one statement.
int Fail(const std::string& message, int status) {
  std::cerr << kProgram << ": " << message << "\n";
  return status;
}

// An error wins over help, and help over version: with both of the latter set, only the usage is
// printed.
std::optional<int> AnswerCommandLine(const Options& options, const PlatformNotes& notes) {
  if (!options.error.empty()) return Fail(options.error, 2);
  if (options.help) {
    std::cout << Usage(notes);
    return 0;
  }
  if (options.version) {
    std::cout << kProgram << " " << DDZ_VERSION << "\n";
    return 0;
  }
  // Differs from 0, which is a status to end with: callers test whether a value is present, not
  // what it is.
  return std::nullopt;
}

void StartDiagnostics(const Options& options) {
  ddz::diagnostics::Options setup;
  setup.program = kProgram;
  setup.verbose = options.verbose;
  ddz::diagnostics::Setup(setup);
  ddz::diagnostics::Info(std::string(kProgram) + " " + DDZ_VERSION + " started");
}

// `recording` owns the wrapper and the result only borrows it, so both `recording` and `backend`
// must outlive whatever uses the returned pointer. Without --record, or on a refusal, `recording`
// is left as it was.
ddz::platform::Platform* RecordIfAsked(
    const Options& options, ddz::platform::Platform& backend,
    std::unique_ptr<ddz::platform::RecordingPlatform>& recording) {
  if (!options.record) return &backend;
  const std::filesystem::path folder = ddz::platform::PathFromUtf8(*options.record);
  if (const std::string refusal = ddz::platform::PrepareRecordFolder(folder); !refusal.empty()) {
    // Said in the log too: a counter started from a menu has no standard error to read.
    ddz::diagnostics::Fatal(refusal, kProgram);
    return nullptr;
  }
  ddz::platform::RecordingOptions recording_options;
  recording_options.folder = folder;
  // Widened before multiplying: a cap of 5000 MB is already more bytes than 32 bits can count.
  recording_options.cap_bytes =
      static_cast<std::uint64_t>(options.record_cap_mb) * ddz::platform::kBytesPerMb;
  recording = std::make_unique<ddz::platform::RecordingPlatform>(backend, recording_options);
  return recording.get();
}

namespace {

// Has no default case, so a compiler can warn when a new DealEnd is not handled; the last return
// covers values outside the enumeration.
const char* EndText(ddz::DealEnd end) {
  switch (end) {
    case ddz::DealEnd::kHandEmpty:
      return "a seat played its last card";
    case ddz::DealEnd::kGameEndScreen:
      return "the end-of-game screen showed";
    case ddz::DealEnd::kReadError:
      return "a read could not be made sense of";
    case ddz::DealEnd::kInputEnd:
      return "the counter was closed";
    case ddz::DealEnd::kRestart:
      return "counting was restarted";
    case ddz::DealEnd::kWindowLost:
      return "the game window went away";
  }
  return "unknown reason";
}

// A reset also comes between deals, with none begun: the journal says only begun deals end.
void ReportDeals(ddz::journal::DealJournal& journal) {
  if (!ddz::diagnostics::Verbose()) return;
  journal.SetOnDealStart([](const ddz::DealModel& model) {
    ddz::diagnostics::Info("deal started, face-up card " + ddz::CardName(model.KnownCards[0]));
  });
  journal.AddKeptListener([](const ddz::journal::JournalDeal& deal, bool written) {
    const ddz::DealReport& report = deal.report;
    // Tests for presence, so seat 0 is still named. A line may read "deal ended after 12 turns,
    // landlord seat 1: a seat played its last card".
    const std::string landlord = report.landlord
                                     ? ", landlord seat " + std::to_string(*report.landlord)
                                     : std::string(", no landlord yet");
    ddz::diagnostics::Info("deal ended after " + std::to_string(report.turns.size()) + " turns" +
                           landlord + ": " + EndText(report.end) +
                           (written ? "" : " (not in the journal: it could not be written)"));
  });
}

}  // namespace

// The journal and its listeners are set up even with no folder. The listener keeps a reference to
// `companions`, which must therefore outlive the journal's calls.
ddz::journal::DealJournal& StartJournal(ddz::CounterApp& app, ddz::Companions& companions,
                                        const Options& options) {
  std::optional<std::filesystem::path> folder;
  if (!options.no_journal) {
    folder = ddz::journal::JournalFolder();
    if (!folder) {
      ddz::diagnostics::Warn(
          "no folder for the journal of deals (no home folder is set); deals "
          "are not being kept");
    }
  }
  // Must precede KeepJournal, which moves `folder` away. The day is passed as a function that
  // reads the clock at each call, so a run past midnight gets the new date.
  companions.ReadRecord(folder, [] { return ddz::journal::LocalDay(std::time(nullptr)); });
  ddz::journal::DealJournal& journal = app.KeepJournal(std::move(folder));
  // The record lists the deals the journal holds, as it will after a restart.
  journal.AddKeptListener([&companions](const ddz::journal::JournalDeal& deal, bool written) {
    if (written) companions.KeepDeal(deal);
  });
  ReportDeals(journal);
  return journal;
}

}  // namespace ddzcounter
