/* one function with 150 string literals, 150 conditions and 60 goto labels */
int slen(char *s) { int n; n = 0; while (*s++) n++; return n; }
/* Works in two phases on one running total: guarded string lengths are added first, then sixty
   skip-or-add blocks stir the sum. Each block tests bits left by the one before, so a wrong length
   or a wrongly taken jump carries on into the later tests. */
long many(int k)
{
    long t;
    t = 0;
    /* The guards are independent, not an else chain, so k selects the first k literals: k = 3 adds
       2 + 3 + 4 = 9. Zero or a negative k adds none, and 150 or more adds them all. */
    if (k > 0) t += slen("w0");
    if (k > 1) t += slen("w1z");
    if (k > 2) t += slen("w2zz");
    if (k > 3) t += slen("w3zzz");
    if (k > 4) t += slen("w4zzzz");
    if (k > 5) t += slen("w5zzzzz");
    if (k > 6) t += slen("w6zzzzzz");
    if (k > 7) t += slen("w7zzzzzzz");
    if (k > 8) t += slen("w8zzzzzzzz");
    /* The run of z starts again every nine literals: number n carries n % 9 of them. The first
       nine lengths run from 2 to 10 and add up to 54. */
    if (k > 9) t += slen("w9");
    /* From here the number has two digits, so the length is 3 + n % 9, here 4. The number inside
       each literal also keeps all 150 distinct, so none can share storage as an identical string. */
    if (k > 10) t += slen("w10z");
    if (k > 11) t += slen("w11zz");
    if (k > 12) t += slen("w12zzz");
    if (k > 13) t += slen("w13zzzz");
    if (k > 14) t += slen("w14zzzzz");
    if (k > 15) t += slen("w15zzzzzz");
    if (k > 16) t += slen("w16zzzzzzz");
    if (k > 17) t += slen("w17zzzzzzzz");
    if (k > 18) t += slen("w18");
    if (k > 19) t += slen("w19z");
    if (k > 20) t += slen("w20zz");
    if (k > 21) t += slen("w21zzz");
    if (k > 22) t += slen("w22zzzz");
    if (k > 23) t += slen("w23zzzzz");
    if (k > 24) t += slen("w24zzzzzz");
    if (k > 25) t += slen("w25zzzzzzz");
    if (k > 26) t += slen("w26zzzzzzzz");
    if (k > 27) t += slen("w27");
    if (k > 28) t += slen("w28z");
    if (k > 29) t += slen("w29zz");
    if (k > 30) t += slen("w30zzz");
    if (k > 31) t += slen("w31zzzz");
    if (k > 32) t += slen("w32zzzzz");
    if (k > 33) t += slen("w33zzzzzz");
    if (k > 34) t += slen("w34zzzzzzz");
    if (k > 35) t += slen("w35zzzzzzzz");
    if (k > 36) t += slen("w36");
    if (k > 37) t += slen("w37z");
    if (k > 38) t += slen("w38zz");
    if (k > 39) t += slen("w39zzz");
    if (k > 40) t += slen("w40zzzz");
    if (k > 41) t += slen("w41zzzzz");
    if (k > 42) t += slen("w42zzzzzz");
    if (k > 43) t += slen("w43zzzzzzz");
    if (k > 44) t += slen("w44zzzzzzzz");
    if (k > 45) t += slen("w45");
    if (k > 46) t += slen("w46z");
    if (k > 47) t += slen("w47zz");
    if (k > 48) t += slen("w48zzz");
    if (k > 49) t += slen("w49zzzz");
    if (k > 50) t += slen("w50zzzzz");
    if (k > 51) t += slen("w51zzzzzz");
    if (k > 52) t += slen("w52zzzzzzz");
    if (k > 53) t += slen("w53zzzzzzzz");
    if (k > 54) t += slen("w54");
    if (k > 55) t += slen("w55z");
    if (k > 56) t += slen("w56zz");
    if (k > 57) t += slen("w57zzz");
    if (k > 58) t += slen("w58zzzz");
    if (k > 59) t += slen("w59zzzzz");
    if (k > 60) t += slen("w60zzzzzz");
    if (k > 61) t += slen("w61zzzzzzz");
    if (k > 62) t += slen("w62zzzzzzzz");
    if (k > 63) t += slen("w63");
    if (k > 64) t += slen("w64z");
    if (k > 65) t += slen("w65zz");
    if (k > 66) t += slen("w66zzz");
    if (k > 67) t += slen("w67zzzz");
    if (k > 68) t += slen("w68zzzzz");
    if (k > 69) t += slen("w69zzzzzz");
    if (k > 70) t += slen("w70zzzzzzz");
    if (k > 71) t += slen("w71zzzzzzzz");
    if (k > 72) t += slen("w72");
    if (k > 73) t += slen("w73z");
    if (k > 74) t += slen("w74zz");
    if (k > 75) t += slen("w75zzz");
    if (k > 76) t += slen("w76zzzz");
    if (k > 77) t += slen("w77zzzzz");
    if (k > 78) t += slen("w78zzzzzz");
    if (k > 79) t += slen("w79zzzzzzz");
    if (k > 80) t += slen("w80zzzzzzzz");
    if (k > 81) t += slen("w81");
    if (k > 82) t += slen("w82z");
    if (k > 83) t += slen("w83zz");
    if (k > 84) t += slen("w84zzz");
    if (k > 85) t += slen("w85zzzz");
    if (k > 86) t += slen("w86zzzzz");
    if (k > 87) t += slen("w87zzzzzz");
    if (k > 88) t += slen("w88zzzzzzz");
    if (k > 89) t += slen("w89zzzzzzzz");
    if (k > 90) t += slen("w90");
    if (k > 91) t += slen("w91z");
    if (k > 92) t += slen("w92zz");
    if (k > 93) t += slen("w93zzz");
    if (k > 94) t += slen("w94zzzz");
    if (k > 95) t += slen("w95zzzzz");
    if (k > 96) t += slen("w96zzzzzz");
    if (k > 97) t += slen("w97zzzzzzz");
    if (k > 98) t += slen("w98zzzzzzzz");
    /* The last guard that holds for k = 100. The sum is then 100 for the letter w, 190 for the
       digits and 396 for the z runs, 686 in all. */
    if (k > 99) t += slen("w99");
    /* For k = 100 this guard and the ones after it are false, since 100 > 100 fails; their
       literals and branches still have to be compiled, but add nothing to the result main checks. */
    if (k > 100) t += slen("w100z");
    if (k > 101) t += slen("w101zz");
    if (k > 102) t += slen("w102zzz");
    if (k > 103) t += slen("w103zzzz");
    if (k > 104) t += slen("w104zzzzz");
    if (k > 105) t += slen("w105zzzzzz");
    if (k > 106) t += slen("w106zzzzzzz");
    if (k > 107) t += slen("w107zzzzzzzz");
    if (k > 108) t += slen("w108");
    if (k > 109) t += slen("w109z");
    if (k > 110) t += slen("w110zz");
    if (k > 111) t += slen("w111zzz");
    if (k > 112) t += slen("w112zzzz");
    if (k > 113) t += slen("w113zzzzz");
    if (k > 114) t += slen("w114zzzzzz");
    if (k > 115) t += slen("w115zzzzzzz");
    if (k > 116) t += slen("w116zzzzzzzz");
    if (k > 117) t += slen("w117");
    if (k > 118) t += slen("w118z");
    if (k > 119) t += slen("w119zz");
    if (k > 120) t += slen("w120zzz");
    if (k > 121) t += slen("w121zzzz");
    if (k > 122) t += slen("w122zzzzz");
    if (k > 123) t += slen("w123zzzzzz");
    if (k > 124) t += slen("w124zzzzzzz");
    if (k > 125) t += slen("w125zzzzzzzz");
    if (k > 126) t += slen("w126");
    if (k > 127) t += slen("w127z");
    if (k > 128) t += slen("w128zz");
    if (k > 129) t += slen("w129zzz");
    if (k > 130) t += slen("w130zzzz");
    if (k > 131) t += slen("w131zzzzz");
    if (k > 132) t += slen("w132zzzzzz");
    if (k > 133) t += slen("w133zzzzzzz");
    if (k > 134) t += slen("w134zzzzzzzz");
    if (k > 135) t += slen("w135");
    if (k > 136) t += slen("w136z");
    if (k > 137) t += slen("w137zz");
    if (k > 138) t += slen("w138zzz");
    if (k > 139) t += slen("w139zzzz");
    if (k > 140) t += slen("w140zzzzz");
    if (k > 141) t += slen("w141zzzzzz");
    if (k > 142) t += slen("w142zzzzzzz");
    if (k > 143) t += slen("w143zzzzzzzz");
    if (k > 144) t += slen("w144");
    if (k > 145) t += slen("w145z");
    if (k > 146) t += slen("w146zz");
    if (k > 147) t += slen("w147zzz");
    if (k > 148) t += slen("w148zzzz");
    /* With k at 150 or more the total here would be 1081: 150 for the letters, 340 for the digits
       and 591 for the z runs. */
    if (k > 149) t += slen("w149zzzzz");
    /* Block n tests one bit of t, and a set bit jumps over the addition of n. The code at the
       label runs either way. With 686 the low bit is clear, so the jump is not taken, and adding 0
       and xoring with 0 leave 686. */
    if (t & 1) goto g0;
    t += 0;
g0:
    t ^= 0;
    /* Bit 2 is set in 686, so the addition is skipped and the xor with 1 gives 687. */
    if (t & 2) goto g1;
    t += 1;
g1:
    /* The xor operand cycles through 0, 1 and 2 by block number, changing at most one low bit and
       so steering the later tests of bits 1 and 2. */
    t ^= 1;
    if (t & 4) goto g2;
    t += 2;
g2:
    t ^= 2;
    if (t & 8) goto g3;
    t += 3;
g3:
    t ^= 0;
    /* The first block to add something for k = 100: 685 has bit 16 clear, so it becomes 689, and
       the xor with 1 makes it 688. */
    if (t & 16) goto g4;
    t += 4;
g4:
    t ^= 1;
    /* The tested bit starts again at 1 after 16, a cycle of five against the xor's cycle of three,
       so the pairing of the two repeats every fifteen blocks. */
    if (t & 1) goto g5;
    t += 5;
g5:
    t ^= 2;
    if (t & 2) goto g6;
    t += 6;
g6:
    t ^= 0;
    if (t & 4) goto g7;
    t += 7;
g7:
    t ^= 1;
    if (t & 8) goto g8;
    t += 8;
g8:
    t ^= 2;
    if (t & 16) goto g9;
    t += 9;
g9:
    t ^= 0;
    /* For k = 100, t arrives as 700; it is even, so 10 is added and the xor gives 711. */
    if (t & 1) goto g10;
    t += 10;
g10:
    t ^= 1;
    if (t & 2) goto g11;
    t += 11;
g11:
    t ^= 2;
    if (t & 4) goto g12;
    t += 12;
g12:
    t ^= 0;
    if (t & 8) goto g13;
    t += 13;
g13:
    t ^= 1;
    if (t & 16) goto g14;
    t += 14;
g14:
    t ^= 2;
    if (t & 1) goto g15;
    t += 15;
g15:
    t ^= 0;
    if (t & 2) goto g16;
    t += 16;
g16:
    t ^= 1;
    if (t & 4) goto g17;
    t += 17;
g17:
    t ^= 2;
    if (t & 8) goto g18;
    t += 18;
g18:
    t ^= 0;
    if (t & 16) goto g19;
    t += 19;
g19:
    t ^= 1;
    /* For k = 100, t arrives as 793; it is odd, so the addition is skipped and the xor with 2
       gives 795. */
    if (t & 1) goto g20;
    t += 20;
g20:
    t ^= 2;
    if (t & 2) goto g21;
    t += 21;
g21:
    t ^= 0;
    if (t & 4) goto g22;
    t += 22;
g22:
    t ^= 1;
    if (t & 8) goto g23;
    t += 23;
g23:
    t ^= 2;
    if (t & 16) goto g24;
    t += 24;
g24:
    t ^= 0;
    if (t & 1) goto g25;
    t += 25;
g25:
    t ^= 1;
    if (t & 2) goto g26;
    t += 26;
g26:
    t ^= 2;
    if (t & 4) goto g27;
    t += 27;
g27:
    t ^= 0;
    if (t & 8) goto g28;
    t += 28;
g28:
    t ^= 1;
    if (t & 16) goto g29;
    t += 29;
g29:
    t ^= 2;
    /* For k = 100, t arrives as 915, is odd, and leaves this block unchanged. */
    if (t & 1) goto g30;
    t += 30;
g30:
    t ^= 0;
    if (t & 2) goto g31;
    t += 31;
g31:
    t ^= 1;
    if (t & 4) goto g32;
    t += 32;
g32:
    t ^= 2;
    if (t & 8) goto g33;
    t += 33;
g33:
    t ^= 0;
    if (t & 16) goto g34;
    t += 34;
g34:
    t ^= 1;
    if (t & 1) goto g35;
    t += 35;
g35:
    t ^= 2;
    if (t & 2) goto g36;
    t += 36;
g36:
    t ^= 0;
    if (t & 4) goto g37;
    t += 37;
g37:
    t ^= 1;
    if (t & 8) goto g38;
    t += 38;
g38:
    t ^= 2;
    if (t & 16) goto g39;
    t += 39;
g39:
    t ^= 0;
    /* For k = 100, t arrives as 1080, goes to 1120 and leaves as 1121. */
    if (t & 1) goto g40;
    t += 40;
g40:
    t ^= 1;
    if (t & 2) goto g41;
    t += 41;
g41:
    t ^= 2;
    if (t & 4) goto g42;
    t += 42;
g42:
    t ^= 0;
    if (t & 8) goto g43;
    t += 43;
g43:
    t ^= 1;
    if (t & 16) goto g44;
    t += 44;
g44:
    t ^= 2;
    if (t & 1) goto g45;
    t += 45;
g45:
    t ^= 0;
    if (t & 2) goto g46;
    t += 46;
g46:
    t ^= 1;
    if (t & 4) goto g47;
    t += 47;
g47:
    t ^= 2;
    if (t & 8) goto g48;
    t += 48;
g48:
    t ^= 0;
    if (t & 16) goto g49;
    t += 49;
g49:
    t ^= 1;
    /* For k = 100, t arrives as 1338, goes to 1388, and the xor with 2 sets a clear bit to give
       1390. */
    if (t & 1) goto g50;
    t += 50;
g50:
    t ^= 2;
    if (t & 2) goto g51;
    t += 51;
g51:
    t ^= 0;
    if (t & 4) goto g52;
    t += 52;
g52:
    t ^= 1;
    if (t & 8) goto g53;
    t += 53;
g53:
    t ^= 2;
    if (t & 16) goto g54;
    t += 54;
g54:
    t ^= 0;
    if (t & 1) goto g55;
    t += 55;
g55:
    t ^= 1;
    if (t & 2) goto g56;
    t += 56;
g56:
    t ^= 2;
    if (t & 4) goto g57;
    t += 57;
g57:
    t ^= 0;
    if (t & 8) goto g58;
    t += 58;
g58:
    t ^= 1;
    /* For k = 100, t is 1496 here with bit 16 set, so 59 is not added and the last xor raises it
       to 1498. */
    if (t & 16) goto g59;
    t += 59;
g59:
    t ^= 2;
    return t;
}
int main()
{
    /* 100 makes the first hundred guards true and the other fifty false, so both outcomes are
       exercised; 686 from the strings becomes 1498 through the labels. */
    if (many(100) != 1498L) return 1;
    return 0;
}
