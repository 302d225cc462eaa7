#pragma once
// Sound assets: clips loaded by name from the sounds folder, once per process.

#include <string>
#include <string_view>
#include <vector>

struct Mix_Chunk;

// A decoded sound. Clips live in a process-wide cache and are never freed while the game
// runs, so components may keep plain pointers to them.
class AudioClip {
 public:
  const std::string& name() const { return name_; }
  // Seconds of sound; 0 for a silent clip.
  float length() const { return length_; }
  // The file was missing or unreadable: the clip plays as silence.
  bool isSilent() const { return silent_; }

 private:
  friend class AudioClips;
  friend class MixerAudioBackend;
  friend class RecorderAudioBackend;

  std::string name_;
  std::string path_;
  // The file's bytes, kept so a device opened later decodes without touching the disk.
  std::vector<unsigned char> file_;
  float length_ = 0;
  bool silent_ = true;
  Mix_Chunk* chunk_ = nullptr;  // decoded for the open device, if any
};

class AudioClips {
 public:
  // The clip `name` from the sounds folder: "click" finds click.wav, else click.ogg; a name
  // with an extension is taken as it is. The first call reads the file; a missing or broken
  // file logs one error and gives a silent clip. An empty name gives nullptr.
  static const AudioClip* Get(std::string_view name);

  // The sounds folder (default: the shipped assets/sounds). Affects clips not yet loaded.
  static void SetFolder(std::string folder);
  static const std::string& Folder();

  // Forgets every clip. Tests only: no component may still hold one.
  static void Clear();
};
