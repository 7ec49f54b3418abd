#pragma once

#include <functional>
#include <utility>

#include "base/Text.h"
#include "resources/download/RequestErorr.h"
#include "resources/download/ServerUrl.h"
#include "resources/version/ResVO.h"

namespace zorva {

namespace engine {
class Routine;
class RunningRoutine;
class WebRequest;
}  // namespace engine

/// The transfer of one file, stepped once a frame by the root component. Shared between its queue and its routine.
class DownRequest : public Object {
public:
    DownRequest(std::string url, ResVOPtr record) : requestURL(std::move(url)), resVO(std::move(record)) {}

    /// Reports the first progress inside the call, and the outcome in a later frame.
    void StartLoad();
    /// Ends the transfer without a report.
    void Stop();
    /// Moves the body out, after a success.
    ByteArray TakeModel() { return std::exchange(_model, {}); }

    const std::string requestURL;
    const ResVOPtr resVO;
    std::function<void(DownRequest&)> completeFunction;
    std::function<void(DownRequest&, const RequestErorr&)> errorFunction;
    std::function<void(DownRequest&, float progress, int total)> processFunction;

private:
    engine::Routine Run();
    std::shared_ptr<engine::WebRequest> Attempt() const;
    void Finish(engine::WebRequest& request);

    // These outlast an attempt, so a restart that is no further along counts as stalled at once.
    StallWatch stall;
    int _restartTimeCount = 0;

    ByteArray _model;
    std::weak_ptr<engine::RunningRoutine> routine;
};

}  // namespace zorva
