; 32-bit work shared by the arithmetic routines: the multiply and divide cores on the
; page-zero work registers __crun_a, __crun_b and __crun_r, the helpers that fill them from the
; operand registers, and the ring of long results. These helpers change A, X and Y; the
; routines the generated code calls save X and Y around them.

; __crun_mul32: __crun_r = __crun_a times __crun_b, the low 32 bits (signed and unsigned
; alike). __crun_a and __crun_b are used up.
__crun_mul32:	lda	#0
		sta	__crun_r
		sta	__crun_r+1
		sta	__crun_r+2
		sta	__crun_r+3
		ldy	#32
?bit:		lsr	__crun_b+3
		ror	__crun_b+2
		ror	__crun_b+1
		ror	__crun_b
		bcc	?shift
		clc
		lda	__crun_r
		adc	__crun_a
		sta	__crun_r
		lda	__crun_r+1
		adc	__crun_a+1
		sta	__crun_r+1
		lda	__crun_r+2
		adc	__crun_a+2
		sta	__crun_r+2
		lda	__crun_r+3
		adc	__crun_a+3
		sta	__crun_r+3
?shift:		asl	__crun_a
		rol	__crun_a+1
		rol	__crun_a+2
		rol	__crun_a+3
		dey
		bne	?bit
		rts

; __crun_udiv32: __crun_a = __crun_a / __crun_b and __crun_r = __crun_a % __crun_b, unsigned.
; A zero divisor gives the quotient FFFFFFFF and the dividend as the remainder.
__crun_udiv32:	lda	#0
		sta	__crun_r
		sta	__crun_r+1
		sta	__crun_r+2
		sta	__crun_r+3
		ldy	#32
?bit:		asl	__crun_a
		rol	__crun_a+1
		rol	__crun_a+2
		rol	__crun_a+3
		rol	__crun_r
		rol	__crun_r+1
		rol	__crun_r+2
		rol	__crun_r+3
		lda	#0
		adc	#0
		sta	__crun_f		; the remainder's 33rd bit
		sec
		lda	__crun_r
		sbc	__crun_b
		sta	__crun_q
		lda	__crun_r+1
		sbc	__crun_b+1
		sta	__crun_q+1
		lda	__crun_r+2
		sbc	__crun_b+2
		sta	__crun_q+2
		lda	__crun_r+3
		sbc	__crun_b+3
		sta	__crun_q+3
		lda	__crun_f
		sbc	#0
		bcc	?next
		lda	__crun_q
		sta	__crun_r
		lda	__crun_q+1
		sta	__crun_r+1
		lda	__crun_q+2
		sta	__crun_r+2
		lda	__crun_q+3
		sta	__crun_r+3
		inc	__crun_a
?next:		dey
		bne	?bit
		rts

; __crun_sdiv32: __crun_a = __crun_a / __crun_b truncated toward zero and __crun_r the
; remainder, which takes the dividend's sign.
__crun_sdiv32:	lda	__crun_a+3
		sta	__crun_rsign
		eor	__crun_b+3
		sta	__crun_sign
		bit	__crun_a+3
		bpl	?apos
		ldx	#__crun_a
		jsr	__crun_neg_x
?apos:		bit	__crun_b+3
		bpl	?bpos
		ldx	#__crun_b
		jsr	__crun_neg_x
?bpos:		jsr	__crun_udiv32
		bit	__crun_sign
		bpl	?qpos
		ldx	#__crun_a
		jsr	__crun_neg_x
?qpos:		bit	__crun_rsign
		bpl	?rpos
		ldx	#__crun_r
		jsr	__crun_neg_x
?rpos:		rts

; __crun_neg_x: the four bytes at page-zero address X negated in place.
__crun_neg_x:	sec
		ldy	#4
?byte:		lda	#0
		sbc	0,x
		sta	0,x
		inx
		dey
		bne	?byte
		rts

; Fillers of the work registers. _s sign-extends, _u zero-extends.
; __crun_a_char_s, __crun_a_char_u: __crun_a from the char in A.
__crun_a_char_s:	sta	__crun_a
		ldx	#0
		ora	#0
		bpl	?fill
		ldx	#$FF
?fill:		stx	__crun_a+1
		stx	__crun_a+2
		stx	__crun_a+3
		rts
__crun_a_char_u:	sta	__crun_a
		ldx	#0
		stx	__crun_a+1
		stx	__crun_a+2
		stx	__crun_a+3
		rts

; __crun_b_char_s, __crun_b_char_u: __crun_b from the char in __oper2.
__crun_b_char_s:	lda	__oper2
		sta	__crun_b
		ldx	#0
		ora	#0
		bpl	?fill
		ldx	#$FF
?fill:		stx	__crun_b+1
		stx	__crun_b+2
		stx	__crun_b+3
		rts
__crun_b_char_u:	lda	__oper2
		sta	__crun_b
		ldx	#0
		stx	__crun_b+1
		stx	__crun_b+2
		stx	__crun_b+3
		rts

; __crun_a_int_s, __crun_a_int_u: __crun_a from the int in __oper1.
__crun_a_int_s:	lda	__oper1
		sta	__crun_a
		ldx	#0
		lda	__oper1+1
		sta	__crun_a+1
		bpl	?fill
		ldx	#$FF
?fill:		stx	__crun_a+2
		stx	__crun_a+3
		rts
__crun_a_int_u:	lda	__oper1
		sta	__crun_a
		lda	__oper1+1
		sta	__crun_a+1
		lda	#0
		sta	__crun_a+2
		sta	__crun_a+3
		rts

; __crun_a_int2_s, __crun_a_int2_u: __crun_a from the int in __oper2.
__crun_a_int2_s:	lda	__oper2
		sta	__crun_a
		ldx	#0
		lda	__oper2+1
		sta	__crun_a+1
		bpl	?fill
		ldx	#$FF
?fill:		stx	__crun_a+2
		stx	__crun_a+3
		rts
__crun_a_int2_u:	lda	__oper2
		sta	__crun_a
		lda	__oper2+1
		sta	__crun_a+1
		lda	#0
		sta	__crun_a+2
		sta	__crun_a+3
		rts

; __crun_b_int_s, __crun_b_int_u: __crun_b from the int in __oper2.
__crun_b_int_s:	lda	__oper2
		sta	__crun_b
		ldx	#0
		lda	__oper2+1
		sta	__crun_b+1
		bpl	?fill
		ldx	#$FF
?fill:		stx	__crun_b+2
		stx	__crun_b+3
		rts
__crun_b_int_u:	lda	__oper2
		sta	__crun_b
		lda	__oper2+1
		sta	__crun_b+1
		lda	#0
		sta	__crun_b+2
		sta	__crun_b+3
		rts

; __crun_a_long1: __crun_a from the long at (__oper1).
__crun_a_long1:	ldy	#0
		lda	(__oper1),y
		sta	__crun_a
		iny
		lda	(__oper1),y
		sta	__crun_a+1
		iny
		lda	(__oper1),y
		sta	__crun_a+2
		iny
		lda	(__oper1),y
		sta	__crun_a+3
		rts

; __crun_b_long2: __crun_b from the long at (__oper2).
__crun_b_long2:	ldy	#0
		lda	(__oper2),y
		sta	__crun_b
		iny
		lda	(__oper2),y
		sta	__crun_b+1
		iny
		lda	(__oper2),y
		sta	__crun_b+2
		iny
		lda	(__oper2),y
		sta	__crun_b+3
		rts

; The ring of long results. A long operand is held by its address, so a routine that makes
; a long value (an operation, a conversion) leaves it in the next of the ring's slots and
; points the operand register at it; the ring is long enough that no value an expression
; still holds is overwritten. The ring area starts on a page boundary.
; __crun_new_slot: __crun_p = the next slot.
__crun_new_slot:	lda	__crun_ring
		clc
		adc	#4
		and	#__crun_ring_mask
		sta	__crun_ring
		sta	__crun_p
		lda	#.high.__crun_ring_area
		sta	__crun_p+1
		rts

; __crun_a_to_oper1, __crun_r_to_oper1: a new slot holds __crun_a (__crun_r); __oper1 points
; to it. __crun_a_to_oper2: the same for __oper2.
__crun_a_to_oper1:	jsr	__crun_a_to_slot
		lda	__crun_p
		sta	__oper1
		lda	__crun_p+1
		sta	__oper1+1
		rts
__crun_a_to_oper2:	jsr	__crun_a_to_slot
		lda	__crun_p
		sta	__oper2
		lda	__crun_p+1
		sta	__oper2+1
		rts
__crun_r_to_oper1:	lda	__crun_r
		sta	__crun_a
		lda	__crun_r+1
		sta	__crun_a+1
		lda	__crun_r+2
		sta	__crun_a+2
		lda	__crun_r+3
		sta	__crun_a+3
		jmp	__crun_a_to_oper1
__crun_a_to_slot:	jsr	__crun_new_slot
		ldy	#0
		lda	__crun_a
		sta	(__crun_p),y
		iny
		lda	__crun_a+1
		sta	(__crun_p),y
		iny
		lda	__crun_a+2
		sta	(__crun_p),y
		iny
		lda	__crun_a+3
		sta	(__crun_p),y
		rts

; The common ends of the routines: X and Y as they were at the entry. __crun_char_out also
; sets N and Z from the char result in A.
__crun_out:	ldx	__crun_sx
		ldy	__crun_sy
		rts
__crun_char_out:	ldx	__crun_sx
		ldy	__crun_sy
		ora	#0
		rts
