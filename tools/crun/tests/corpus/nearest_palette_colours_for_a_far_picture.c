/* a picture of red-green-blue triples kept in a bank is mapped to the nearest entries of a
   constant palette: a search returns a pointer to the constant palette row, whose distance
   from the palette's start is the colour's index; rows are reached through pointers to
   arrays, through plain pointers to constant bytes and compared */
#define COLOURS 8

const unsigned char palette[COLOURS][3] = {
    { 0, 0, 0 }, { 255, 255, 255 }, { 136, 0, 0 }, { 170, 255, 238 },
    { 204, 68, 204 }, { 0, 204, 85 }, { 0, 0, 170 }, { 238, 238, 119 }
};
const char *const colour_names[COLOURS] = {
    "black", "white", "red", "cyan", "purple", "green", "blue", "yellow"
};

const unsigned char samples[18] = {
    10, 5, 0, 250, 240, 250, 0, 190, 90, 230, 230, 100, 20, 10, 160, 150, 20, 10
};

far unsigned char picture[6][3];
far unsigned char mapped[6];

void load_picture(const unsigned char *from, far unsigned char *to, int n)
{
    while (n-- > 0) *to++ = *from++;
}

long distance(const unsigned char *a, far unsigned char *b)
{
    long d = 0;
    int i, t;
    for (i = 0; i < 3; i++) {
        t = (int)a[i] - (int)b[i];
        d += (long)t * t;
    }
    return d;
}

const unsigned char (*nearest(far unsigned char *rgb))[3]
{
    const unsigned char (*best)[3] = palette;
    const unsigned char (*row)[3];
    long bd = distance(palette[0], rgb), d;
    for (row = palette + 1; row < palette + COLOURS; row++) {
        d = distance(*row, rgb);
        if (d < bd) {
            bd = d;
            best = row;
        }
    }
    return best;
}

void map_picture(int count)
{
    int i;
    for (i = 0; i < count; i++)
        mapped[i] = (unsigned char)(nearest(picture[i]) - palette);
}

const char *name_of_row(const unsigned char *row)
{
    return colour_names[(row - palette[0]) / 3];
}

int brightness(const unsigned char (*row)[3])
{
    return ((int)(*row)[0] + (*row)[1] + (*row)[2]) / 3;
}

int main()
{
    const unsigned char (*r)[3];
    const unsigned char *bytes;
    int i, sum = 0;

    load_picture(samples, picture[0], sizeof samples);
    if (picture[5][0] != 150 || picture[2][2] != 90) return 10;
    r = nearest(picture[1]);
    if (r != &palette[1] || (*r)[2] != 255) return 1;
    if (nearest(picture[5]) != palette + 2) return 2;
    map_picture(6);
    if (mapped[0] != 0 || mapped[1] != 1 || mapped[2] != 5) return 3;
    if (mapped[3] != 7 || mapped[4] != 6 || mapped[5] != 2) return 4;
    for (i = 0; i < 6; i++) sum += mapped[i];
    if (sum != 21) return 5;

    bytes = palette[4];
    if (name_of_row(bytes)[0] != 'p' || name_of_row(palette[7]) != colour_names[7]) return 6;
    if (brightness(palette + 3) != 221 || brightness(nearest(picture[0])) != 0) return 7;
    r = palette;
    r += 5;
    if ((*r)[1] != 204 || r[1][2] != 170 || r - palette != 5) return 8;
    if (distance(palette[2], picture[5]) != 196 + 400 + 100) return 9;
    return 0;
}
