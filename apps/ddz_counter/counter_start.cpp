#include "counter_start.h"

#include <iostream>
#include <memory>

#include "diagnostics/diagnostics.h"
#include "platform/recording/record_folder.h"
#include "platform/utf8_path.h"
#include "recognition/card_names.h"

namespace ddzcounter {

int Fail(const std::string& message, int status) {
  std::cerr << kProgram << ": " << message << "\n";
  return status;
}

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
  return std::nullopt;
}

void StartDiagnostics(const Options& options) {
  ddz::diagnostics::Options setup;
  setup.program = kProgram;
  setup.verbose = options.verbose;
  ddz::diagnostics::Setup(setup);
  ddz::diagnostics::Info(std::string(kProgram) + " " + DDZ_VERSION + " started");
}

ddz::platform::Platform* RecordIfAsked(
    const Options& options, ddz::platform::Platform& backend,
    std::unique_ptr<ddz::platform::RecordingPlatform>& recording) {
  if (!options.record) return &backend;
  const std::filesystem::path folder = ddz::platform::PathFromUtf8(*options.record);
  if (const std::string refusal = ddz::platform::PrepareRecordFolder(folder); !refusal.empty()) {
    Fail(refusal, 2);
    return nullptr;
  }
  ddz::platform::RecordingOptions recording_options;
  recording_options.folder = folder;
  recording_options.cap_bytes =
      static_cast<std::uint64_t>(options.record_cap_mb) * ddz::platform::kBytesPerMb;
  recording = std::make_unique<ddz::platform::RecordingPlatform>(backend, recording_options);
  return recording.get();
}

namespace {

const char* ResetText(ddz::ResetReason reason) {
  switch (reason) {
    case ddz::ResetReason::kHandEmpty:
      return "a seat played its last card";
    case ddz::ResetReason::kGameEndScreen:
      return "the end-of-game screen showed";
    case ddz::ResetReason::kReadError:
      return "a read could not be made sense of";
    case ddz::ResetReason::kRestart:
      return "counting was restarted";
    case ddz::ResetReason::kWindowLost:
      return "the game window went away";
  }
  return "unknown reason";
}

}  // namespace

void ReportDeals(ddz::Tracker& tracker) {
  if (!ddz::diagnostics::Verbose()) return;
  // A reset also comes between deals, with none begun: only a begun deal is said to end.
  auto open = std::make_shared<bool>(false);
  tracker.SetDealStartObserver([open](const ddz::DealModel& model) {
    *open = true;
    ddz::diagnostics::Info("deal started, face-up card " + ddz::CardName(model.KnownCards[0]));
  });
  tracker.SetResetObserver([open](const ddz::DealModel& model, ddz::ResetReason reason) {
    if (!*open) return;
    *open = false;
    std::string landlord = model.LandlordFound
                               ? ", landlord seat " + std::to_string(model.LandlordSeat)
                               : std::string(", no landlord yet");
    ddz::diagnostics::Info("deal ended after " + std::to_string(model.LogCount) + " turns" +
                           landlord + ": " + ResetText(reason));
  });
}

}  // namespace ddzcounter
