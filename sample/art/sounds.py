"""Music and sounds, from plucked strings, bells, drums and noise."""

import array
import functools
import math
import random
import wave

RATE = 11025
PENTATONIC = (0, 2, 4, 7, 9)

# Key in hertz, seconds to a step, the tune, a bass note for every eight steps, and a bar of drums. A digit is a degree
# of the scale, counted from 0; a dot is a rest.
MUSIC = {
    "login": (262, 0.38, "4.5.7.654.3.2...3.4.5.432.1.0...", "0310", ""),
    "BGM1": (294, 0.25, "5.435.7.654.3...2.343.5.43212...5.435.7.876.5...4.323.1.2.1.0...", "03130410", "x...t..."),
    "BGM2": (220, 0.17, "4.4.654.7.6.4.3.4.4.654.9.8.7...8.8.767.6.5.4.3.4.6.3.2.4.4.4...", "44143214", "x.tx.xt."),
    "BGM3": (330, 0.24, "2.345.4.3.212...", "03", "x...t..."),
    "BGM4": (196, 0.19, "4.647.6.4.3.4.1.", "41", "x.x.t.x."),
    "BGM5": (349, 0.3, "5.3.4.2.3.1.0...", "30", ""),
    "BGMChangeGame": (247, 0.3, "4.6.7.9.8.6.7...", "42", "x......."),
}


def pitch(key, degree):
    return key * 2 ** (degree // 5 + PENTATONIC[degree % 5] / 12)


def sampled(seconds, wave_at):
    """Fades in and out just enough not to click."""
    count = round(seconds * RATE)
    return [wave_at(i / RATE) * min(1, i / 20, (count - i) / 200) for i in range(count)]


@functools.cache
def ringing(hertz, seconds, partials):
    """Higher partials are fainter and die sooner."""
    heard = [(math.tau * hertz * partial, partial) for partial in partials if hertz * partial < RATE / 2]
    return sampled(seconds, lambda t: sum(
        math.sin(speed * t) * math.exp(-t * (3 + partial) / seconds) / partial ** 1.5 for speed, partial in heard))


def pluck(hertz, seconds=1.0):
    return ringing(hertz, seconds, (1, 2, 3, 4))


def bell(hertz, seconds=0.6):
    return ringing(hertz, seconds, (1, 2.76))


@functools.cache
def drum(hertz, seconds):
    def wave_at(t):
        return math.sin(math.tau * hertz * t * (1.5 - t / seconds / 2)) * math.exp(-5 * t / seconds)

    return sampled(seconds, wave_at)


def noise(seconds, brightness, swell=0.02):
    chance, level = random.Random(1), 0

    def wave_at(t):
        nonlocal level
        level += (chance.uniform(-1, 1) - level) * brightness
        return level * min(t / swell, 1) * (1 - t / seconds) ** 2

    return sampled(seconds, wave_at)


def mixed(notes, loop=None):
    """Notes are (time, samples, loudness). In a loop of so many seconds, what rings past the end starts it."""
    end = max(round(time * RATE) + len(samples) for time, samples, _ in notes)
    track = [0.0] * (round(loop * RATE) if loop else end)
    for time, samples, loudness in notes:
        for i, sample in enumerate(samples, round(time * RATE)):
            track[i % len(track)] += sample * loudness
    return track


def music(key, step, tune, bass, drums):
    notes = [(i * step, pluck(pitch(key, int(note))), 1) for i, note in enumerate(tune) if note != "."]
    for bar, root in enumerate(bass):
        for beat, above in ((0, 0), (2, 3), (4, 5), (6, 3)):
            notes.append(((8 * bar + beat) * step, pluck(pitch(key / 2, int(root) + above), 1.3), 0.4))
        for beat, hit in enumerate(drums):
            if hit != ".":
                notes.append(((8 * bar + beat) * step, drum(70, 0.25) if hit == "x" else drum(620, 0.05), 0.6))
    return mixed(notes, loop=len(tune) * step)


def run_of(instrument, key, degrees, step):
    return mixed([(i * step, instrument(pitch(key, degree)), 1) for i, degree in enumerate(degrees)])


def write(path, samples, loudness):
    gain = 32767 * loudness / max(map(abs, samples))
    with wave.open(str(path), "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(array.array("h", (round(sample * gain) for sample in samples)).tobytes())


def make(out):
    for name, score in MUSIC.items():
        write(out.archive("Sound/" + name).file(name + ".wav"), music(*score), 0.4)
    click = mixed([(0, drum(700, 0.05), 1), (0.02, bell(1320, 0.1), 0.4)])
    jingles = {"buttonClick": click, "victory": run_of(pluck, 392, (0, 2, 3, 5, 3, 5, 7), 0.12),
               "defeat": run_of(pluck, 196, (7, 6, 4, 2, -1), 0.24),
               # what a hero's level-up, new star and awakening sound of
               "levelup": run_of(bell, 523, (0, 2, 4, 7), 0.08), "heroStar": run_of(bell, 659, (0, 4, 7, 11), 0.08),
               "heroAwake": run_of(pluck, 330, (0, 4, 7, 12), 0.1)}
    for name, samples in jingles.items():
        write(out.archive("Sound/" + name).file(name + ".wav"), samples, 0.5)
    built_in = {
        "buttonClick": click,
        "hit": mixed([(0, drum(110, 0.18), 1), (0, noise(0.12, 0.7, 0.002), 0.9)]),
        "swing": noise(0.25, 0.45, 0.1),
        "shot": mixed([(0, drum(240, 0.1), 0.7), (0, noise(0.2, 0.9, 0.002), 1)]),
        "blast": mixed([(0, drum(55, 0.5), 0.7), (0, noise(0.7, 0.25), 2)]),
        "heal": run_of(bell, 523, (0, 2, 3, 5), 0.08),
        "buff": mixed([(0, drum(80, 0.3), 1), (0.15, drum(100, 0.3), 1), (0.15, bell(660), 0.4)]),
    }
    for name, samples in built_in.items():
        write(out.built_in().file(f"Sound/{name}.wav"), samples, 0.5)
