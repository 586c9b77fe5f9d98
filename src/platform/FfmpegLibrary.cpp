#include "platform/FfmpegLibrary.h"
#include "core/Wording.h"

#include <dlfcn.h>
#include <QCoreApplication>

#include <memory>

namespace brinefall {
namespace {

#define BRINEFALL_STRINGIFY_INNER(x) #x
#define BRINEFALL_STRINGIFY(x) BRINEFALL_STRINGIFY_INNER(x)

// The versions the game was built against, named as the dynamic linker knows them.
constexpr const char* kAvutil = "libavutil.so." BRINEFALL_STRINGIFY(LIBAVUTIL_VERSION_MAJOR);
constexpr const char* kAvcodec = "libavcodec.so." BRINEFALL_STRINGIFY(LIBAVCODEC_VERSION_MAJOR);
constexpr const char* kAvformat = "libavformat.so." BRINEFALL_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR);
constexpr const char* kSwscale = "libswscale.so." BRINEFALL_STRINGIFY(LIBSWSCALE_VERSION_MAJOR);

struct Loaded {
  std::unique_ptr<FfmpegFunctions> functions;
  std::string error;
};

Loaded Load() {
  Loaded loaded;
  struct {
    const char* name;
    void* handle;
  } avutil{kAvutil, nullptr}, swscale{kSwscale, nullptr}, avcodec{kAvcodec, nullptr},
      avformat{kAvformat, nullptr};
  // The libraries stay loaded for the rest of the run once they are.
  for (auto* library : {&avutil, &swscale, &avcodec, &avformat}) {
    library->handle = ::dlopen(library->name, RTLD_NOW | RTLD_LOCAL);
    if (!library->handle) {
      loaded.error = ::dlerror();
      return loaded;
    }
  }
  auto functions = std::make_unique<FfmpegFunctions>();
#define BRINEFALL_FFMPEG_RESOLVE(library, name)                                                             \
  functions->name = reinterpret_cast<decltype(&::name)>(::dlsym(library.handle, #name));                    \
  if (!functions->name) {                                                                                   \
    loaded.error =                                                                                          \
        Filled(QCoreApplication::translate("Media", "the video libraries lack %1").toStdString(), {#name}); \
    return loaded;                                                                                          \
  }
  BRINEFALL_FFMPEG_FUNCTIONS(BRINEFALL_FFMPEG_RESOLVE)
#undef BRINEFALL_FFMPEG_RESOLVE
  loaded.functions = std::move(functions);
  return loaded;
}

}  // namespace

const FfmpegFunctions* Ffmpeg(std::string& error) {
  static const Loaded loaded = Load();
  error = loaded.error;
  return loaded.functions.get();
}

}  // namespace brinefall
