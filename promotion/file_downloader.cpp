/*
 * Fetches files over HTTP, saves them and unpacks archives. Both kinds of download go through Get,
 * which tracks running requests by id and sorts answers into success or failure. A resource's
 * answer goes on to SaveFile, which runs onDownloadSuccess once the file is in place; unpacking is
 * a separate step left to the caller.
 */
#include "promotion/file_downloader.h"

#include <filesystem>
#include <fstream>

#include "platform/archive/zip_extract.h"
#include "platform/engine/log.h"

namespace fs = std::filesystem;

void FileDownloader::DownloadFile(const std::string& fileUrl, OnCompleted onCompleted,
                                  OnFail onFail) {
  Get(fileUrl, kMaxDocumentBytes, std::move(onCompleted), std::move(onFail));
}

void FileDownloader::DownloadResources(const std::string& fileUrl, const std::string& path,
                                       const std::string& fileName,
                                       std::function<void()> onDownloadDone, OnFail onFail) {
  // There is one slot for this callback, so a later call replaces that of a download still
  // running.
  onDownloadSuccess = std::move(onDownloadDone);
  Get(
      fileUrl, kMaxResourceBytes,
      [this, path, fileName](const HttpResponse& response) {
        SaveFile(path, fileName, response.body);
      },
      std::move(onFail));
}

int FileDownloader::Get(const std::string& fileUrl, size_t maxBytes, OnCompleted onCompleted,
                        OnFail onFail) {
  Log::Info("Downloading: " + fileUrl);
  HttpRequestOptions options;
  options.maxResponseBytes = maxBytes;
  options.timeoutSeconds = 120;
  // The callback is built before the id is known, so it shares this cell, which is filled in
  // afterwards.
  auto id = std::make_shared<int>(0);
  *id = HttpClient::Get(
      fileUrl,
      [this, id, onCompleted = std::move(onCompleted),
       onFail = std::move(onFail)](const HttpResponse& response) {
        requests_.erase(*id);
        // Status 200 alone counts as success: a 204 fails with "HTTP status 204". When the
        // response carries an error text, that is reported instead.
        if (!response.error.empty() || response.status != 200) {
          std::string error = response.error.empty()
                                  ? "HTTP status " + std::to_string(response.status)
                                  : response.error;
          Log::Error("Download error: " + error);
          if (onFail) onFail(error);
          return;
        }
        Log::Info("Download Success");
        if (onCompleted) onCompleted(response);
      },
      options);
  requests_.insert(*id);
  return *id;
}

bool FileDownloader::SaveFile(const std::string& folderPath, const std::string& fileName,
                              const std::string& bytes) {
  std::string fullPath = folderPath + fileName;
  Log::Info("Save " + fileName + " to " + fullPath);
  try {
    fs::create_directories(folderPath);
    // written aside and renamed, so a failed write leaves the earlier file whole
    std::string part = fullPath + ".part";
    {
      std::ofstream out(part, std::ios::binary | std::ios::trunc);
      out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
      // Closing flushes the last bytes, so a full disk shows in the test below, before the rename.
      out.close();
      if (!out) throw std::runtime_error("cannot write " + part);
    }
    fs::rename(part, fullPath);
    // Runs inside the try, so an exception from the callback is also logged as a save error and
    // gives false.
    if (onDownloadSuccess) onDownloadSuccess();
  } catch (const std::exception& e) {
    Log::Error(std::string("Save Error: ") + e.what());
    return false;
  }
  Log::Info("Save Success!!!");
  return true;
}

bool FileDownloader::UnZipFile(const std::string& path, const std::string& unzipPath) {
  // unpacked beside the folder and swapped in, so no file of an earlier archive (another
  // game's animation) lingers and a broken archive leaves the earlier one in place
  std::string staging = unzipPath + ".new";
  std::error_code error;
  // Clears what an interrupted run may have left, which would otherwise mix with the new files.
  fs::remove_all(staging, error);
  ZipExtractResult result = ZipExtract::ExtractAll(path, staging);
  if (!result.ok) {
    Log::Error("Unzip failed: " + result.error);
    fs::remove_all(staging, error);
    return false;
  }
  // The old folder goes first because a directory cannot be renamed onto one that still has files.
  fs::remove_all(unzipPath, error);
  fs::rename(staging, unzipPath, error);
  if (error) {
    Log::Error("Unzip failed: cannot move into " + unzipPath + ": " + error.message());
    return false;
  }
  return true;
}

void FileDownloader::OnDestroy() {
  // The callbacks hold this component's pointer, so requests still running are cancelled as it
  // goes.
  for (int id : requests_) HttpClient::Cancel(id);
  requests_.clear();
}
