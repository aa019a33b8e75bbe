/*
 * Turns vertex and fragment source into one linked GL program, owned by the object and deleted
 * with it. The constructor compiles both stages, links them if both succeeded and otherwise leaves
 * the id 0, which Uniform answers with -1.
 */
#include "platform/render/GlProgram.h"

#include <GL/glcorearb.h>
#include <fmt/format.h>

#include <vector>

#include "engine/core/Log.h"

namespace platform {
namespace {

std::string InfoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  if (isProgram) glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  else glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // At least one zeroed byte, so an object with an empty log (length 0) still yields a terminated
  // string.
  std::vector<char> text(std::size_t(std::max(length, 1)), '\0');
  if (isProgram) glGetProgramInfoLog(object, length, nullptr, text.data());
  else glGetShaderInfoLog(object, length, nullptr, text.data());
  return text.data();
}

GLuint Compile(const char* name, GLenum stage, const char* source) {
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    engine::Log::Error(fmt::format("The {} {} shader does not compile: {}", name,
                                   stage == GL_VERTEX_SHADER ? "vertex" : "fragment",
                                   InfoLog(shader, false)));
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

GlProgram::GlProgram(const char* name, const char* vertexSource, const char* fragmentSource) {
  const GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
  // Compiled even if the vertex stage failed, so one run logs the errors of both.
  const GLuint fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
  if (vertex && fragment) {
    id_ = glCreateProgram();
    glAttachShader(id_, vertex);
    glAttachShader(id_, fragment);
    glLinkProgram(id_);
    GLint ok = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (!ok) {
      engine::Log::Error(fmt::format("The {} shaders do not link: {}", name, InfoLog(id_, true)));
      glDeleteProgram(id_);
      id_ = 0;
    }
  }
  // The linked program keeps what it needs: a shader still attached is only flagged here and goes
  // with the program, an unattached one goes at once.
  if (vertex) glDeleteShader(vertex);
  if (fragment) glDeleteShader(fragment);
}

GlProgram::~GlProgram() {
  if (id_) glDeleteProgram(id_);
}

void GlProgram::Use() const { glUseProgram(id_); }

int GlProgram::Uniform(const char* name) const { return id_ ? glGetUniformLocation(id_, name) : -1; }

}  // namespace platform
