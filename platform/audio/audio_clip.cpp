/*
 * Loads sound files by name and keeps each one in a process-wide map. Get answers from the map
 * when it can; otherwise it finds the path, reads the whole file and lets the current backend
 * prepare the clip. Failed loads are kept as silent clips, so asking again neither touches the
 * disk nor logs. ForEachLoadedAudioClip opens the same map to a backend that starts or ends.
 */
#include "platform/audio/audio_clip.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

#include "platform/assets/asset_locator.h"
#include "platform/audio/audio_backend.h"
#include "platform/engine/log.h"

namespace {

std::string DefaultFolder() { return AssetLocator::Path("sounds"); }

struct Cache {
  std::string folder = DefaultFolder();
  // The transparent comparison lets Get search with a string_view without building a string. The
  // key is the name as asked, so "click" and "click.wav" are separate clips.
  std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips;
};

Cache& TheCache() {
  static Cache cache;
  return cache;
}

std::string ResolvePath(const std::string& folder, std::string_view name) {
  std::string asked(name);
  // "click" is looked up under the sounds folder, but a name with a slash, such as "ui/click", is
  // taken as a path of its own.
  std::string base = asked.find('/') != std::string::npos ? asked : folder + "/" + asked;
  if (std::filesystem::path(asked).has_extension()) return base;
  for (const char* ext : {".wav", ".ogg"}) {
    if (std::filesystem::exists(base + ext)) return base + ext;
  }
  return {};
}

}  // namespace

const AudioClip* AudioClips::Get(std::string_view name) {
  if (name.empty()) return nullptr;
  Cache& cache = TheCache();
  if (auto it = cache.clips.find(name); it != cache.clips.end()) return it->second.get();

  auto clip = std::make_unique<AudioClip>();
  clip->name_ = std::string(name);
  clip->path_ = ResolvePath(cache.folder, name);
  std::ifstream in(clip->path_, std::ios::binary);
  if (clip->path_.empty() || !in) {
    Log::Error(
        "audio clip " + clip->name_ + ": no sound file " +
        (clip->path_.empty() ? cache.folder + "/" + clip->name_ + ".wav|.ogg" : clip->path_) +
        ", playing silence");
  } else {
    // Read at its size: grown byte by byte, a 1 MiB clip held 1.3 MB.
    std::error_code error;
    const auto size = std::filesystem::file_size(clip->path_, error);
    if (!error) {
      clip->file_.resize(size);
      in.read(reinterpret_cast<char*>(clip->file_.data()), static_cast<std::streamsize>(size));
    }
    // A read that comes up short also sets the stream's fail state, so a file that shrank
    // meanwhile ends up here.
    if (error || !in) {
      Log::Error("audio clip " + clip->name_ + ": " + clip->path_ +
                 " could not be read, playing silence");
      clip->file_.clear();
      clip->file_.shrink_to_fit();
    } else {
      // Cleared before Prepare, because a backend that cannot decode the file sets it back to
      // true.
      clip->silent_ = false;
      CurrentAudioBackend().Prepare(*clip);
    }
  }
  // Taken before the move below, which leaves clip empty.
  const AudioClip* result = clip.get();
  cache.clips.emplace(clip->name_, std::move(clip));
  return result;
}

void AudioClips::SetFolder(std::string folder) {
  TheCache().folder = std::move(folder);
}

const std::string& AudioClips::Folder() {
  return TheCache().folder;
}

void AudioClips::Clear() {
  // The backend must let go of each clip while it still exists, since a channel may be playing its
  // samples.
  for (auto& [name, clip] : TheCache().clips) CurrentAudioBackend().Release(*clip);
  TheCache().clips.clear();
}

void ForEachLoadedAudioClip(const std::function<void(AudioClip&)>& visit) {
  for (auto& [name, clip] : TheCache().clips) visit(*clip);
}
