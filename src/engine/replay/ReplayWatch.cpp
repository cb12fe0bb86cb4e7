/*
 * Passes steps to a guest engine until its replay is done or the viewer leaves, and draws the
 * controls over the guest's frame. The session is borrowed from the guest, so it must not be used
 * after the guest is gone. Teardown therefore runs in a fixed order: log, drop the guest, call the
 * host back.
 */
#include "engine/replay/ReplayWatch.h"

#include <stdexcept>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/replay/ReplaySession.h"

namespace ink {

ReplayWatch::ReplayWatch(std::unique_ptr<Engine> guest, std::function<void()> ended)
    : guest_(std::move(guest)), ended_(std::move(ended)) {
  session_ = guest_->world.service<ReplaySession>();
  // When this throws, the destructor does not run, so `ended` is not called.
  if (!session_ || session_->mode() != ReplaySession::Mode::Playing)
    throw std::logic_error("ReplayWatch: the guest engine plays no recording");
}

ReplayWatch::~ReplayWatch() {
  if (session_ && session_->status() != 0) logLine("watched " + session_->message());
  session_ = nullptr;
  guest_.reset();
  if (ended_) ended_();
}

void ReplayWatch::step() {
  if (!over()) guest_->step();
}

bool ReplayWatch::over() const { return viewer_.leaving() || session_->done(); }

void ReplayWatch::draw(Canvas& canvas) {
  guest_->renderSystem.render(canvas);
  viewer_.draw(canvas, guest_->camera, progress());
}

float ReplayWatch::progress() const { return session_->progress(); }
int ReplayWatch::status() const { return session_->status(); }
const std::string& ReplayWatch::message() const { return session_->message(); }

}  // namespace ink
