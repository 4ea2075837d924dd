/* An EGL that draws nothing, for SDL's Wayland driver alone. SDL 2.26 makes an EGL surface for
   every Wayland window, even one that never draws with GL, and so loads the system's GL driver:
   some 50 MB more at the game's peak (a software GL driver and its compiler). The game hands its
   frames to the compositor through shared memory (wayland_frame.h), so it gives SDL this library
   instead: it answers the calls SDL makes for a window and its surface, and makes no context, so
   GL drawing fails rather than happening. */
#include <EGL/egl.h>
#include <stddef.h>

/* Distinct addresses stand for the one display, config and surface. */
static char display_token;
static char config_token;
static char surface_token;
static EGLint last_error = EGL_SUCCESS;

static EGLBoolean Done(void) {
  last_error = EGL_SUCCESS;
  return EGL_TRUE;
}

static EGLBoolean Refused(EGLint error) {
  last_error = error;
  return EGL_FALSE;
}

EGLDisplay eglGetDisplay(EGLNativeDisplayType native) {
  (void)native;
  return &display_token;
}

EGLDisplay eglGetPlatformDisplay(EGLenum platform, void* native, const EGLAttrib* attributes) {
  (void)platform;
  (void)native;
  (void)attributes;
  return &display_token;
}

EGLBoolean eglInitialize(EGLDisplay display, EGLint* major, EGLint* minor) {
  (void)display;
  if (major != NULL) *major = 1;
  if (minor != NULL) *minor = 5;
  return Done();
}

EGLBoolean eglTerminate(EGLDisplay display) {
  (void)display;
  return Done();
}

/* No extensions: SDL then uses eglGetPlatformDisplay above. */
__eglMustCastToProperFunctionPointerType eglGetProcAddress(const char* name) {
  (void)name;
  return NULL;
}

const char* eglQueryString(EGLDisplay display, EGLint name) {
  (void)display;
  switch (name) {
    case EGL_VENDOR:
      return "squirmaloo (draws nothing)";
    case EGL_VERSION:
      return "1.5";
    case EGL_EXTENSIONS:
      return "";
    case EGL_CLIENT_APIS:
      return "OpenGL_ES";
    default:
      last_error = EGL_BAD_PARAMETER;
      return NULL;
  }
}

EGLint eglGetError(void) {
  const EGLint error = last_error;
  last_error = EGL_SUCCESS;
  return error;
}

EGLBoolean eglChooseConfig(EGLDisplay display, const EGLint* attributes, EGLConfig* configs,
                           EGLint room, EGLint* count) {
  (void)display;
  (void)attributes;
  if (count == NULL) return Refused(EGL_BAD_PARAMETER);
  *count = 0;
  if (configs == NULL || room > 0) *count = 1;
  if (configs != NULL && room > 0) configs[0] = &config_token;
  return Done();
}

EGLBoolean eglGetConfigAttrib(EGLDisplay display, EGLConfig config, EGLint attribute,
                              EGLint* value) {
  (void)display;
  (void)config;
  if (value == NULL) return Refused(EGL_BAD_PARAMETER);
  switch (attribute) {
    case EGL_RED_SIZE:
    case EGL_GREEN_SIZE:
    case EGL_BLUE_SIZE:
      *value = 8;
      break;
    case EGL_CONFIG_CAVEAT:
      *value = EGL_NONE;
      break;
    default:
      *value = 0;
      break;
  }
  return Done();
}

EGLSurface eglCreateWindowSurface(EGLDisplay display, EGLConfig config, EGLNativeWindowType window,
                                  const EGLint* attributes) {
  (void)display;
  (void)config;
  (void)window;
  (void)attributes;
  Done();
  return &surface_token;
}

EGLSurface eglCreatePbufferSurface(EGLDisplay display, EGLConfig config, const EGLint* attributes) {
  (void)display;
  (void)config;
  (void)attributes;
  last_error = EGL_BAD_MATCH;
  return EGL_NO_SURFACE;
}

EGLBoolean eglDestroySurface(EGLDisplay display, EGLSurface surface) {
  (void)display;
  (void)surface;
  return Done();
}

EGLContext eglCreateContext(EGLDisplay display, EGLConfig config, EGLContext share,
                            const EGLint* attributes) {
  (void)display;
  (void)config;
  (void)share;
  (void)attributes;
  last_error = EGL_BAD_MATCH;
  return EGL_NO_CONTEXT;
}

EGLBoolean eglDestroyContext(EGLDisplay display, EGLContext context) {
  (void)display;
  (void)context;
  return Refused(EGL_BAD_CONTEXT);
}

/* Only "nothing current" can be made current, since there is no context. */
EGLBoolean eglMakeCurrent(EGLDisplay display, EGLSurface draw, EGLSurface read,
                          EGLContext context) {
  (void)display;
  (void)draw;
  (void)read;
  return context == EGL_NO_CONTEXT ? Done() : Refused(EGL_BAD_CONTEXT);
}

EGLBoolean eglSwapBuffers(EGLDisplay display, EGLSurface surface) {
  (void)display;
  (void)surface;
  return Refused(EGL_BAD_SURFACE);
}

EGLBoolean eglSwapInterval(EGLDisplay display, EGLint interval) {
  (void)display;
  (void)interval;
  return Done();
}

EGLBoolean eglWaitNative(EGLint engine) {
  (void)engine;
  return Done();
}

EGLBoolean eglWaitGL(void) { return Done(); }

EGLBoolean eglBindAPI(EGLenum api) {
  return api == EGL_OPENGL_ES_API || api == EGL_OPENGL_API ? Done() : Refused(EGL_BAD_PARAMETER);
}

EGLenum eglQueryAPI(void) { return EGL_OPENGL_ES_API; }
