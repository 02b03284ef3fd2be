/*
 * Compiles the two built-in shaders, links them into one program and remembers its uniform
 * locations for use(). A failure at any stage logs the driver's message, deletes what was made and
 * leaves the program unbuilt. All calls need a current GL context.
 */
#include "engine/render/gles2/gles2_program.h"

#include <GLES2/gl2.h>

#include <string>

#include "engine/base/log.h"

namespace engine {
namespace {

// u_transform packs the scale in xy and the offset in zw, in the order use() passes them.
const char* const kVertexShader = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform vec4 u_transform;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    gl_Position = vec4(a_position * u_transform.xy + u_transform.zw, 0.0, 1.0);
    v_texCoord = a_texCoord;
    v_color = a_color;
}
)";

// Texture coordinates of a 2048-texel sheet need more than the 10 bits of a mediump float.
const char* const kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
}
)";

// The reported length counts the closing NUL, so the text is cut at the first NUL afterwards. At
// least one byte is allocated even when the driver has no log.
std::string infoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    std::string log(static_cast<size_t>(length > 0 ? length : 1), '\0');
    if (isProgram)
        glGetProgramInfoLog(object, length, nullptr, log.data());
    else
        glGetShaderInfoLog(object, length, nullptr, log.data());
    log.resize(log.find('\0') == std::string::npos ? log.size() : log.find('\0'));
    return log;
}

GLuint compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    if (!shader) return 0;
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    logWarning("the GLES2 %s shader does not compile: %s",
               kind == GL_VERTEX_SHADER ? "vertex" : "fragment", infoLog(shader, false).c_str());
    glDeleteShader(shader);
    return 0;
}

}  // namespace

bool Gles2Program::build() {
    // The old name is not deleted: after a lost context it means nothing, and the new context may
    // give the same number to another object.
    program_ = 0;
    const GLuint vertex = compile(GL_VERTEX_SHADER, kVertexShader);
    const GLuint fragment = vertex ? compile(GL_FRAGMENT_SHADER, kFragmentShader) : 0;
    // Also reached when the vertex shader failed, since the fragment shader is then not tried.
    if (!fragment) {
        if (vertex) glDeleteShader(vertex);
        if (!vertex) logWarning("no GLES2 shader can be made in this context");
        return false;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    // Bindings take effect at link time, so they must come before glLinkProgram. They fix the
    // locations the renderer uses for its vertex arrays.
    glBindAttribLocation(program, kPositionAttribute, "a_position");
    glBindAttribLocation(program, kTexCoordAttribute, "a_texCoord");
    glBindAttribLocation(program, kColorAttribute, "a_color");
    glLinkProgram(program);
    // Flagged for deletion now, they go with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        logWarning("the GLES2 shader does not link: %s", infoLog(program, true).c_str());
        glDeleteProgram(program);
        return false;
    }
    program_ = program;
    // Locations exist only after a successful link, and a new link may change them.
    transform_ = glGetUniformLocation(program, "u_transform");
    sampler_ = glGetUniformLocation(program, "u_texture");
    return true;
}

void Gles2Program::destroy() {
    if (program_) glDeleteProgram(program_);
    program_ = 0;
}

bool Gles2Program::isInCurrentContext() const {
    // program_ stays nonzero when its context is lost, so the driver has to be asked as well.
    return program_ != 0 && glIsProgram(program_) == GL_TRUE;
}

void Gles2Program::use(float sx, float sy, float ox, float oy) const {
    // glUniform calls write to the program in use, so this must come first. Sampler 0 matches the
    // GL_TEXTURE0 unit the renderer activates.
    glUseProgram(program_);
    glUniform4f(transform_, sx, sy, ox, oy);
    glUniform1i(sampler_, 0);
}

}  // namespace engine
