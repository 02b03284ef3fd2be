#pragma once

// The classic easing equations: t elapsed time, b start value, c total change, d duration.
// The exponential forms have no special case at t = 0 or t = d.
extern "C" {
float quadratic_ease_in(float t, float b, float c, float d);
float quadratic_ease_out(float t, float b, float c, float d);
float quadratic_ease_in_out(float t, float b, float c, float d);
float cubic_ease_in(float t, float b, float c, float d);
float cubic_ease_out(float t, float b, float c, float d);
float cubic_ease_in_out(float t, float b, float c, float d);
float quartic_ease_in(float t, float b, float c, float d);
float quartic_ease_out(float t, float b, float c, float d);
float quartic_ease_in_out(float t, float b, float c, float d);
float quintic_ease_in(float t, float b, float c, float d);
float quintic_ease_out(float t, float b, float c, float d);
float quintic_ease_in_out(float t, float b, float c, float d);
float sinusoidal_ease_in(float t, float b, float c, float d);
float sinusoidal_ease_out(float t, float b, float c, float d);
float sinusoidal_ease_in_out(float t, float b, float c, float d);
float exponential_ease_in(float t, float b, float c, float d);
float exponential_ease_out(float t, float b, float c, float d);
float exponential_ease_in_out(float t, float b, float c, float d);
float circular_ease_in(float t, float b, float c, float d);
float circular_ease_out(float t, float b, float c, float d);
float circular_ease_in_out(float t, float b, float c, float d);
}
